#pragma once
// The balloon game: the game screen the root shows on its "BalloonGame" section, with its crosshair,
// shooter, hit tester, score, main-menu button, life-cycle guard and 25 rising balloons.

#include "engine/clip_type.h"

namespace qv::balloons {

void defineBalloons(qv::Library& library);

} // namespace qv::balloons
