#pragma once
// The effects player `myGameSound` and the eight sound banks beneath it. A caller asks for a sound by
// sending the player or a bank to a sound label with play; the recording starts at once (the card
// game's cheers, wrong-pair and win sounds 13 frames later) and the bank comes back to rest by itself.

#include "engine/clip_type.h"
#include "sound/voices.h"

namespace qv::sound {

// Defines the effects player and every bank into the library. The root places the player as
// `myGameSound`, next to `PlayerInfoHolder`, whose `saveSoundFX` field gives the volume. The voices
// tell which sound each bank started last and whether it still plays (keys light by them).
Voices defineSound(qv::Library& library);

inline constexpr const char* kEffectsPlayerType = "_1Master_SoundMovie_4";

} // namespace qv::sound
