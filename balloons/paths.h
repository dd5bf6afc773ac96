#pragma once
// How the game's small clips find the clips they act on.

#include "engine/clip.h"

namespace qv::balloons {

// The balloon clip `Balloon` of the slot `up` generations above `from`: every clip that moves a
// balloon moves its own balloon only.
Clip& balloonAbove(const Clip& from, int up);

// The root's game screen, reached from any clip.
Clip& gameScreen(const Clip& from);

} // namespace qv::balloons
