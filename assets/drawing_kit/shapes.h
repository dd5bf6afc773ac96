#pragma once
// Small helpers for the shell's pictures: the palette, a star outline, and fitting a picture drawn in
// a 100 x 100 design square into any box, so one icon serves a menu button, a screen and a score row.

#include "engine/drawing.h"

#include <vector>

namespace qv::art {

inline constexpr Color kInk{40, 40, 60, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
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
inline constexpr Color kPaper{255, 250, 235, 255};

// The points of a star with `points` tips around (cx, cy), first tip straight up.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points = 5);

// A thick arrow bent round (cx, cy) at `radius`, `width` thick, from angle `from` to `to` (degrees,
// y down, so a rising angle turns clockwise on the screen) with its head at `to`: "once more".
std::vector<Point> curvedArrowPoints(double cx, double cy, double radius, double width, double from, double to);

// A picture drawn in the square (0, 0)-(100, 100), scaled evenly and centred in `box`.
Drawing fitted(const Drawing& design, Rect box);

// Appends every primitive of `more` to `to`.
void append(Drawing& to, const Drawing& more);

} // namespace qv::art
