#pragma once
// The game screen `ballGame`: seven frames (entering, running on frame 5, closing on 6 and 7) holding
// the crosshair, the shooter, the hit tester, the score holder, the main-menu button, the guard and
// the 25 balloon slots.

#include "engine/clip_type.h"

namespace qv::balloons {

inline constexpr int kGameFrames = 7;
inline constexpr int kRunningFrame = 5;
inline constexpr int kClosingFrame = 6;
inline constexpr int kScoreHolderFrames = 5;

void defineGameScreen(Library& library);

} // namespace qv::balloons
