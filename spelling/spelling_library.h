#pragma once
// The spelling game: the spelling clip the root shows as `SpellingGame`, with its menu and level
// choice, the 57 level boards and their buttons, the pause and continue, the word review and the
// random background.

#include "engine/clip_type.h"

namespace qv::spelling {

// Defines every clip type of the spelling game. The word clips the boards place come from the
// words component, defined into the same library.
void defineSpelling(qv::Library& library);

} // namespace qv::spelling
