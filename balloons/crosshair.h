#pragma once
// The crosshair `myCursor`: dragged under the pointer, resting on frame 1; frames 18 to 23 are a shot,
// with the hit area `myHitarea` in place on 18 and 19 and parked 1000 px above the crosshair
// otherwise.

#include "engine/clip_type.h"

namespace qv::balloons {

inline constexpr int kShotFrame = 18;
inline constexpr double kHitAreaInPlace = 0;
inline constexpr double kParked = -1000;

void defineCrosshair(Library& library);

} // namespace qv::balloons
