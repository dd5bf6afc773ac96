/*
 * Makes star outlines, fits pictures from a 100 x 100 design square into a box, and joins
 * drawings. The functions share no state; fitted returns a changed copy, while append adds to the
 * drawing it is given.
 */
#include "assets/drawings/shell_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::art {

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts straight up and steps half a tip at a time: 4 tips give 8 points, 45 degrees
        // apart.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

Drawing fitted(const Drawing& design, Rect box) {
    // One scale for both directions keeps the shape: a 50 x 200 box gives s = 0.5, with 75 left
    // free above and below.
    const double s = std::min(box.w, box.h) / 100.0;
    const double ox = box.x + (box.w - 100 * s) / 2;
    const double oy = box.y + (box.h - 100 * s) / 2;
    Drawing out = design;
    for (Primitive& p : out) {
        p.box = {ox + p.box.x * s, oy + p.box.y * s, p.box.w * s, p.box.h * s};
        for (Point& q : p.points) q = {ox + q.x * s, oy + q.y * s};
        p.strokeWidth *= s;
        p.radius *= s;
        p.fontSize *= s;
    }
    return out;
}

void append(Drawing& to, const Drawing& more) { to.insert(to.end(), more.begin(), more.end()); }

} // namespace qv::art
