#pragma once
// The letter sounds activity: the letter board with its letter grid, letter-pair page and letter
// sections, the 26 letter pages, their buttons and the board's main-menu button.

#include "engine/clip_type.h"
#include "sound/voices.h"

namespace qv::letters {

// Defines every clip type of the activity, its keys lit by the sound banks' voices. Call it before
// the shell, which otherwise stands in for it.
void defineLetters(qv::Library& library, const sound::Voices& voices);

} // namespace qv::letters
