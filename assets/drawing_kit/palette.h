#pragma once
// The one palette every drawing takes its shared colours from. A drawing keeps only the colours of
// its own subjects (felt, wood, a cow's hide) and names them so that they never shadow these.

#include "engine/drawing.h"

namespace qv::art {

// Inks for outlines and words: the slate one, and the warmer ones of the pictures and the card table.
inline constexpr Color kInk{40, 40, 60, 255};
inline constexpr Color kWarmInk{45, 35, 35, 255};
inline constexpr Color kPlumInk{45, 40, 50, 255};
inline constexpr Color kBrownInk{60, 40, 30, 255};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{30, 30, 34, 255};
inline constexpr Color kPaper{255, 250, 235, 255};
inline constexpr Color kSky{150, 210, 250, 255};
inline constexpr Color kGrass{120, 200, 110, 255};
inline constexpr Color kSun{255, 215, 70, 255};
inline constexpr Color kRed{230, 70, 70, 255};
// Orange, green and pink are deep enough for a white word on them to stand out (3:1 or better).
inline constexpr Color kOrange{225, 110, 10, 255};
inline constexpr Color kYellow{250, 220, 80, 255};
inline constexpr Color kGreen{50, 150, 60, 255};
inline constexpr Color kBlue{70, 130, 220, 255};
inline constexpr Color kPurple{150, 100, 210, 255};
inline constexpr Color kPink{215, 70, 140, 255};
inline constexpr Color kBrown{150, 100, 60, 255};
inline constexpr Color kGrey{170, 170, 180, 255};
// The bright orange of the pictures (a fox, a carrot).
inline constexpr Color kTangerine{245, 140, 30, 255};

} // namespace qv::art
