#pragma once
// The handwriting activity: the screen the root shows on its "WritingGame" section, with its set
// menu, the 61 tracing items of the three sets, their buttons and the way back to the main menu.

#include "engine/clip_type.h"

namespace qv::writing {

void defineWriting(qv::Library& library);

} // namespace qv::writing
