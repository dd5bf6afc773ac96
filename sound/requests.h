#pragma once
// The one way to ask for sound: the root's effects player or one of its banks sent to a sound label,
// playing, or every sound stopped. A player or bank that lacks the label ends the asking action, as
// a path that does not resolve does.

#include "engine/clip.h"
#include "sound/names.h"

#include <string_view>

namespace qv::sound {

// One of the player's own sounds (kClick, kComplete, ...).
void askEffect(const Clip& from, std::string_view label);
// A label of one of the banks (kLetterNameBank, ...).
void askBank(const Clip& from, std::string_view bank, std::string_view label);
// The click most buttons give before they move on.
void click(const Clip& from);
// Silences every sound playing.
void stopAllSounds(const Clip& from);

} // namespace qv::sound
