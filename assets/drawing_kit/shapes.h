#pragma once
// The shapes more than one drawing is made of: a star, an arc, a bent arrow, and fitting a picture
// drawn in a 100 x 100 design square into any box, so one icon serves a menu button, a screen and a
// score row.

#include "engine/drawing.h"

#include <vector>

namespace qv::art {

// The points of a star with `points` tips around (cx, cy), first tip straight up.
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points = 5);

// `steps` + 1 points on the circle round `centre` at `radius`, evenly from angle `from` to `to`
// (radians, y down).
std::vector<Point> arcPoints(Point centre, double radius, double from, double to, int steps);

// A thick arrow bent round (cx, cy) at `radius`, `width` thick, from angle `from` to `to` (degrees,
// y down, so a rising angle turns clockwise on the screen) with its head at `to`: "once more".
std::vector<Point> curvedArrowPoints(double cx, double cy, double radius, double width, double from, double to);

// A picture drawn in the square (0, 0)-(100, 100), scaled evenly and centred in `box`.
Drawing fitted(const Drawing& design, Rect box);

// Appends every primitive of `more` to `to`.
void append(Drawing& to, const Drawing& more);

// A face lit while its sound plays: a warm wash over its shapes (under its words) and a golden rim
// just inside its edge, so the lit face is brighter and ringed where a pressed one is darker, and its
// box stays the face's.
Drawing lit(const Drawing& face);

} // namespace qv::art
