#pragma once
// The shooter `Fire_bullet`: a script clip that, while armed on its frame 6, turns each press on the
// stage into a shot (unless the crosshair is over the menu button) and then takes no press for the
// next two frames. The closing frames switch it off on frame 10.

#include "engine/clip_type.h"

namespace qv::balloons {

inline constexpr int kShooterFrames = 10;
inline constexpr int kArmedFrame = 6;
inline constexpr int kOffFrame = 10;

void defineShooter(Library& library);

} // namespace qv::balloons
