#pragma once
// The balloon game's screen pieces: the sky, the score panel, the crosshair with its shot frames and
// the hit area. Each is in its own coordinates; the crosshair and the hit area are centred on (0, 0),
// the point held under the pointer.

#include "engine/clip_type.h"
#include "engine/drawing.h"

namespace qv::art {

// The crosshair's frames: it rests on frame 1; frames 18 to 23 are the shot.
inline constexpr int kCrosshairFrames = 23;
inline constexpr double kCrosshairRadius = 30;
// The spot the hit tester tests: a round flash in the crosshair's centre.
inline constexpr double kHitAreaSize = 36;

inline constexpr Rect kScorePanel{0, 0, 170, 64};
inline constexpr Rect kScoreTextBox{66, 8, 96, 48};

Drawing balloonSky();
Drawing balloonScorePanel();
TextStyle balloonScoreText();
Drawing crosshair(int frame);
Drawing hitArea();

} // namespace qv::art
