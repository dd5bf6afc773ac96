#pragma once
// The hit tester `MyHitCollision`: idle on frame 1; from the first shot on it rests on frame 18 and
// tests every balloon's hit box against the crosshair's hit area on every frame.

#include "engine/clip_type.h"

namespace qv::balloons {

inline constexpr int kHitTesterFrames = 18;
inline constexpr int kIdleFrame = 1;
inline constexpr int kTestingFrame = 18;

void defineHitTester(Library& library);

} // namespace qv::balloons
