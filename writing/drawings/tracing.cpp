#include "writing/drawings/tracing.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace qv::art {

namespace {

constexpr Color kGuide{205, 205, 215, 255};
constexpr Color kChevron{150, 150, 168, 255};
constexpr Color kStartMark = art::kGreen;
constexpr Color kArrow{225, 105, 0, 255};
constexpr Color kHalo{255, 225, 80, 120};
constexpr Color kRing{255, 200, 40, 255};
constexpr Color kWood{250, 200, 90, 255};
constexpr Color kShaved{240, 215, 170, 255};
constexpr Color kLead{60, 60, 70, 255};
constexpr Color kPencilBody{240, 120, 60, 255};
constexpr Color kEraser{240, 150, 190, 255};
constexpr Color kFerrule{190, 190, 200, 255};

constexpr double kGuideWidth = 32;
constexpr double kDrawnWidth = 18;

Color drawnColour(char glyph) {
    switch (glyphSet(glyph)) {
    case GlyphSet::Lower: return {40, 120, 235, 255};
    case GlyphSet::Upper: return {225, 60, 110, 255};
    case GlyphSet::Digits: break;
    }
    return {40, 165, 75, 255};
}

Point plus(Point p, Point v, double k) { return {p.x + v.x * k, p.y + v.y * k}; }
Point across(Point v) { return {-v.y, v.x}; }

// A chevron is left out where one already points from nearly the same place (a stroke that goes
// back along itself), so two never cross into an "X".
constexpr double kChevronApart = 22;

void chevron(Drawing& d, std::vector<Point>& placed, Point at, Point h) {
    for (const Point& p : placed)
        if (std::hypot(p.x - at.x, p.y - at.y) < kChevronApart) return;
    placed.push_back(at);
    const Point n = across(h);
    const Point tip = plus(at, h, 6);
    d.push_back(draw::line({plus(plus(at, h, -4), n, 6), tip, plus(plus(at, h, -4), n, -6)}, kChevron, 3));
}

constexpr double kMarkRadius = 12;
// Clear of the glyph's grey band, of every arrow with its pulsing halo, and of each other.
constexpr double kMarkFromStroke = kGuideWidth / 2 + kMarkRadius + 6;
constexpr double kMarkFromArrow = 27 + kMarkRadius + 6;
constexpr double kMarkFromMark = 2 * kMarkRadius + 12;
constexpr Point kStarAt{600, 110};
constexpr double kStarRadius = 52;

double toSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far a start mark at `c` stays clear of what it must not crowd, as a share of the room it
// needs (1 or more: clear of everything); the least of them.
double clearance(Point c, const TracingShape& shape, const std::vector<Point>& marks) {
    double worst = std::numeric_limits<double>::max();
    for (const TracingStroke& s : shape.strokes) {
        for (std::size_t i = 0; i < s.path.size(); ++i) {
            const double d = s.path.size() == 1 ? std::hypot(c.x - s.path[0].x, c.y - s.path[0].y)
                             : i == 0           ? std::numeric_limits<double>::max()
                                                : toSegment(c, s.path[i - 1], s.path[i]);
            worst = std::min(worst, d / kMarkFromStroke);
        }
    }
    for (const TracingArrow& a : shape.arrows) worst = std::min(worst, std::hypot(c.x - a.at.x, c.y - a.at.y) / kMarkFromArrow);
    for (const Point& m : marks) worst = std::min(worst, std::hypot(c.x - m.x, c.y - m.y) / kMarkFromMark);
    worst = std::min(worst, std::hypot(c.x - kStarAt.x, c.y - kStarAt.y) / (kStarRadius + kMarkRadius + 6));
    // Inside the paper, off its rim.
    const double margin = kSheetPanelRim + kMarkRadius + 6;
    const Rect inside{kSheetPanel.x + margin, kSheetPanel.y + margin, kSheetPanel.w - 2 * margin, kSheetPanel.h - 2 * margin};
    if (!inside.contains(c)) worst = 0;
    return worst;
}

// Is `c` shut in by the glyph's band (inside a bowl, as in "a" or "8")? Seen so when every one of
// sixteen rays from it meets the band before it leaves the paper.
bool enclosed(Point c, const TracingShape& shape) {
    constexpr int kRays = 16;
    for (int r = 0; r < kRays; ++r) {
        const double a = r * 2 * std::numbers::pi / kRays;
        const Point dir{std::cos(a), std::sin(a)};
        bool met = false;
        for (Point p = c; !met && kSheetPanel.contains(p); p = plus(p, dir, 4))
            for (const TracingStroke& s : shape.strokes) {
                for (std::size_t i = 1; !met && i < s.path.size(); ++i) met = toSegment(p, s.path[i - 1], s.path[i]) < kGuideWidth / 2;
                if (met) break;
            }
        if (!met) return false;
    }
    return true;
}

// Where a stroke's numbered start mark goes: near the start, on the side the stroke comes from if
// there is room and it lies outside the letter, else turned round the start until there is, further
// out if need be.
Point startMarkPlace(const TracingShape& shape, const TracingArrow& start, const std::vector<Point>& marks) {
    const Point back = start.heading ? Point{-start.heading->x, -start.heading->y} : Point{0, -1};
    Point best = plus(start.at, back, kMarkFromArrow);
    double bestRoom = -1;
    for (double distance = kMarkFromArrow; distance <= kMarkFromArrow + 120; distance += 10)
        for (int step = 0; step <= 24; ++step) {
            // 0, +15, -15, +30, -30 ... degrees from straight back.
            const double turn = (step + 1) / 2 * (step % 2 ? 1 : -1) * std::numbers::pi / 12;
            const Point dir{back.x * std::cos(turn) - back.y * std::sin(turn), back.x * std::sin(turn) + back.y * std::cos(turn)};
            const Point c = plus(start.at, dir, distance);
            const double room = clearance(c, shape, marks);
            if (room >= 1 && !enclosed(c, shape)) return c;
            if (room > bestRoom) bestRoom = room, best = c;
        }
    return best;
}

void startMark(Drawing& d, Point c, int number) {
    d.push_back(draw::ellipse({c.x - kMarkRadius, c.y - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius}, kStartMark,
                              art::kWhite, 2));
    d.push_back(draw::text({c.x - kMarkRadius, c.y - 11, 2 * kMarkRadius, 22}, std::to_string(number), 16, art::kWhite));
}

} // namespace

Drawing tracingGuide(char glyph, bool finished) {
    const TracingShape shape = tracingShape(glyph);
    Drawing d;
    for (const TracingStroke& s : shape.strokes) d.push_back(draw::line(s.path, kGuide, kGuideWidth));
    std::vector<Point> chevrons;
    for (const TracingArrow& a : shape.arrows)
        if (a.heading) chevron(d, chevrons, a.at, *a.heading);
    int stroke = -1;
    std::vector<Point> marks;
    for (const TracingArrow& a : shape.arrows) {
        if (a.stroke == stroke) continue;
        stroke = a.stroke;
        marks.push_back(startMarkPlace(shape, a, marks));
        startMark(d, marks.back(), stroke + 1);
    }
    if (finished) {
        d.push_back(draw::polygon(art::starPoints(kStarAt.x, kStarAt.y, kStarRadius, 22), art::kSun));
        d.push_back(draw::polygon(art::starPoints(kStarAt.x, kStarAt.y, 30, 13), {255, 240, 150, 255}));
    }
    return d;
}

Drawing tracingProgress(char glyph, int reached) {
    if (reached <= 0) return {};
    const TracingShape shape = tracingShape(glyph);
    Drawing d;
    const std::size_t last = std::min(static_cast<std::size_t>(reached), shape.arrows.size()) - 1;
    const TracingArrow& upTo = shape.arrows[last];
    for (int s = 0; s < upTo.stroke; ++s)
        d.push_back(draw::line(shape.strokes[static_cast<std::size_t>(s)].path, drawnColour(glyph), kDrawnWidth));
    // The stroke in hand is drawn to the arrow reached, or whole once the glyph is done.
    const TracingStroke& current = shape.strokes[static_cast<std::size_t>(upTo.stroke)];
    const bool done = static_cast<std::size_t>(reached) >= shape.arrows.size();
    d.push_back(draw::line(done ? current.path : strokeUpTo(current, upTo.along), drawnColour(glyph), kDrawnWidth));
    return d;
}

Drawing arrowFace(std::optional<Point> heading, bool glow) {
    Drawing d;
    if (glow) d.push_back(draw::ellipse({-kArrowGlowRadius, -kArrowGlowRadius, 2 * kArrowGlowRadius, 2 * kArrowGlowRadius}, kHalo));
    // The pen's place, not a count: a plain disc, no number, with a white head inside it pointing the
    // way to go (a white heart for a dot), so that it keeps within its halo near the paper's rim.
    d.push_back(draw::ellipse({-15, -15, 30, 30}, kArrow, art::kWhite, 2));
    if (heading) {
        const Point h = *heading, n = across(h), o{0, 0};
        d.push_back(draw::polygon({plus(o, h, 10), plus(plus(o, h, -6), n, 8), plus(plus(o, h, -6), n, -8)}, art::kWhite));
    } else {
        d.push_back(draw::ellipse({-5, -5, 10, 10}, art::kWhite));
    }
    return d;
}

Drawing arrowHitBox() {
    constexpr double ring = 4;
    Primitive p = draw::ellipse({-kArrowHitHalf + ring / 2, -kArrowHitHalf + ring / 2, 2 * kArrowHitHalf - ring,
                                 2 * kArrowHitHalf - ring},
                                kRing, kRing, ring);
    p.fill.reset();
    return {p};
}

Drawing pencil() {
    // Along the pencil, from the tip up to the right.
    const double k = std::sqrt(0.5);
    const Point u{k, -k}, n{k, k}, o{0, 0};
    auto at = [&](double along, double side) { return plus(plus(o, u, along), n, side); };
    return {
        draw::polygon({o, at(24, 9), at(24, -9)}, kShaved),
        draw::polygon({at(24, 9), at(92, 9), at(92, -9), at(24, -9)}, kPencilBody),
        draw::polygon({at(24, 3), at(92, 3), at(92, -3), at(24, -3)}, kWood),
        draw::polygon({at(92, 9), at(102, 9), at(102, -9), at(92, -9)}, kFerrule),
        draw::polygon({at(102, 9), at(114, 9), at(114, -9), at(102, -9)}, kEraser),
    };
}

Drawing pencilTip() {
    return {draw::ellipse({-kPenTipHalf, -kPenTipHalf, 2 * kPenTipHalf, 2 * kPenTipHalf}, kLead)};
}

} // namespace qv::art
