#pragma once
// The application shell: the root clip with its opening, load, main menu and sections; the
// player-info holder and its saved records; the life-cycle guard and the quit button; the score
// board; and the advert area.

#include "engine/clip_type.h"

namespace qv::shell {

// Defines every clip type of the shell. Call it after the sound banks and the activities have been
// defined: the root's sections place the activities' clip types.
void defineShell(qv::Library& library);

// The clip type of the root.
inline constexpr const char* kRootType = "QuorvelleRoot_0";

} // namespace qv::shell
