#pragma once
// One balloon `Balloon` in its slot: whole on frames 1 to 5, popping on frames 6 to 10 while its pop
// clip plays. It holds its hit box `hitBalloon`, its start place `myPosition` and its motion clip
// `MovementBL` on every frame.

#include "engine/clip_type.h"

namespace qv::balloons {

inline constexpr int kBalloonFrames = 10;
inline constexpr int kWholeRestFrame = 5;
inline constexpr int kPopFrame = 6;

// The pop clip's frames that act: the counters on 1, the new start place and drift on 22, and the
// way back to a whole balloon on 30.
inline constexpr int kPopReturnFrame = 22;
inline constexpr int kPopLastFrame = 30;

void defineBalloon(Library& library);

} // namespace qv::balloons
