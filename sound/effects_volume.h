#pragma once
// The effects volume: the player-info holder's `saveSoundFX` text, read as the sound starts.

#include "data/holder_fields.h"
#include "engine/clip.h"

#include <string_view>

namespace qv::sound {

// The volume a text stands for: "" is 0 (silent); a number is clamped to 0..1; a text that is no
// number plays at full volume, so a damaged record never silences the app.
double volumeOfText(std::string_view text);

// The volume now, read from the root of any clip; throws ActionAborted when the field is not there.
double effectsVolume(const Clip& from);

} // namespace qv::sound
