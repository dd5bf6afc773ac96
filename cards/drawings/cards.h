#pragma once
// The letter cards, each in its own box from (0, 0): the back a child taps, the entrance, the turn
// over to the face with its big letter, and the flip back.

#include "engine/drawing.h"

namespace qv::art {

inline constexpr double kCardWidth = 100;
inline constexpr double kCardHeight = 128;

// The face-down card: the whole of it takes the tap.
Drawing cardBack();
// What the card clip itself shows on each of its 25 frames (the resting frame 5 shows nothing of
// its own: the back is the button's).
Drawing cardFrame(char letter, int frame);
// The little pop that a turning card gives on each frame of its click clip (1 to 6).
Drawing cardPop(int frame);

} // namespace qv::art
