#pragma once
// The letter sounds activity: the letter board with its letter grid, letter-pair page and letter
// sections, the 26 letter pages, their buttons and the board's main-menu button.

#include "engine/clip_type.h"

namespace qv::letters {

// Defines every clip type of the activity. Call it before the shell, which otherwise stands in for it.
void defineLetters(qv::Library& library);

} // namespace qv::letters
