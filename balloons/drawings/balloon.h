#pragma once
// One balloon: its body (the hit box, in several colours), the string of the whole balloon, the
// leftovers of a popped one and the pop. The balloon's origin is the body's top-left corner.

#include "engine/drawing.h"

namespace qv::art {

inline constexpr int kBalloonColours = 6;
inline constexpr Rect kBalloonBody{0, 0, 56, 70};
inline constexpr int kPopFrames = 30;

Drawing balloonBody(int colour);  // colour 1 to kBalloonColours
Drawing balloonString();
Drawing balloonShreds();
Drawing balloonPop(int frame);    // frame 1 to kPopFrames; empty once the pop has faded

} // namespace qv::art
