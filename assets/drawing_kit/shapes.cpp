/*
 * Computes outlines as point lists and reworks whole drawings. Angles are measured with y down, so
 * -90 degrees is straight up. The functions keep no state: fitted and lit work on a copy and leave
 * the drawing they are given alone, while append changes its first argument.
 */
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::art {

std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate at equal angles: 5 tips make 10 points, 36 degrees apart, the
        // even ones at the outer radius.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

std::vector<Point> arcPoints(Point centre, double radius, double from, double to, int steps) {
    std::vector<Point> out;
    // Both ends are included, hence the extra point; steps must be at least 1, as the angle is
    // divided by it.
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}

// Traces one closed outline: along the outer edge, round the three points of the head, then back
// along the inner edge. The second loop must run backwards or the outline would cross itself. That
// makes 25 + 3 + 25 points.
std::vector<Point> curvedArrowPoints(double cx, double cy, double radius, double width, double from, double to) {
    constexpr int kSteps = 24;
    const double rad = std::numbers::pi / 180;
    const double turn = to > from ? 1 : -1;
    auto at = [&](double r, double deg) { return Point{cx + r * std::cos(deg * rad), cy + r * std::sin(deg * rad)}; };
    std::vector<Point> out;
    for (int i = 0; i <= kSteps; ++i) out.push_back(at(radius + width / 2, from + (to - from) * i / kSteps));
    // The head: wider than the band, its tip a little further round.
    out.push_back(at(radius + width * 1.3, to));
    // The head's length, 1.6 widths, is measured along the circle: dividing by the radius gives
    // radians, and by rad degrees. With radius 28 and width 13 that is about 42.6 degrees past
    // `to`, in the direction of the turn.
    out.push_back(at(radius, to + turn * width * 1.6 / radius / rad));
    out.push_back(at(radius - width * 1.3, to));
    for (int i = kSteps; i >= 0; --i) out.push_back(at(radius - width / 2, from + (to - from) * i / kSteps));
    return out;
}

Drawing fitted(const Drawing& design, Rect box) {
    // The shorter side sets the scale and the longer one is centred: a 200 x 50 box gives s = 0.5
    // and moves the picture 75 to the right. Strokes, corners and fonts scale too, so the picture
    // keeps its proportions.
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

// The two must be different drawings, as a vector cannot insert its own range into itself.
void append(Drawing& to, const Drawing& more) { to.insert(to.end(), more.begin(), more.end()); }

Drawing lit(const Drawing& face) {
    constexpr Color kWash{255, 236, 140, 70};
    constexpr Color kRim{255, 176, 20, 255};
    constexpr double kRimWidth = 5;
    // Half the rim's width plus 2, or 4.5, so a stroke centred on the inset edge stays 2 clear of
    // the face's bounds.
    constexpr double kInset = 2 + kRimWidth / 2;
    Drawing out = face;
    const auto box = boundsOf(face);
    // An empty face, or one 9 or less in either direction, comes back unlit: the inset box would
    // have no size left.
    if (!box || box->w <= 2 * kInset || box->h <= 2 * kInset) return out;
    const Rect inside{box->x + kInset, box->y + kInset, box->w - 2 * kInset, box->h - 2 * kInset};
    // Under the face's words, so they keep their full ink; and with the shapes before them, so that
    // the light is part of the face's own picture rather than a see-through sheet over it.
    const auto words = std::find_if(out.begin(), out.end(), [](const Primitive& p) { return p.shape == Shape::Text; });
    // Its corners follow the face's own rounded edge when the face has one.
    double radius = 12;
    // The first rounded rectangle that nearly fills the bounds counts as the face's edge; the
    // slack covers its stroke on both sides plus 1. Its corner shrinks by the inset, 15 becoming
    // 10.5, and never goes below 0.
    for (const Primitive& p : face)
        if (p.shape == Shape::RoundRect && p.box.w >= box->w - 2 * p.strokeWidth - 1 && p.box.h >= box->h - 2 * p.strokeWidth - 1) {
            radius = std::max(0.0, p.radius - kInset);
            break;
        }
    // With no words, the position found is the end and the wash goes on last. The insert
    // invalidates `words`, so it cannot be used after this.
    out.insert(words, draw::roundRect(inside, radius, kWash, kRim, kRimWidth));
    return out;
}

} // namespace qv::art
