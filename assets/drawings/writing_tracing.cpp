/*
 * Turns a glyph's strokes and arrows into lists of drawing primitives: the guide to trace over and
 * the part traced so far. Both take their geometry from tracingShape, so for one glyph they lie on
 * the same paths. The arrow face, its hit ring, the pencil and its tip are built around the origin
 * instead, so they need moving into place. No state is kept between calls, but order within a list
 * matters: backgrounds are pushed before the details that lie on them.
 */
#include "assets/drawings/writing_tracing.h"

#include "assets/drawings/shell_art.h"

#include <cmath>
#include <string>

namespace qv::assets {

namespace {

constexpr Color kGuide{205, 205, 215, 255};
constexpr Color kChevron{150, 150, 168, 255};
constexpr Color kStartMark{90, 180, 90, 255};
constexpr Color kArrow{250, 140, 40, 255};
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

// The factor k is a length in drawing units only when v is a unit vector, so headings are expected
// to have length 1.
Point plus(Point p, Point v, double k) { return {p.x + v.x * k, p.y + v.y * k}; }
Point across(Point v) { return {-v.y, v.x}; }

// A heading of (1, 0) at (100, 50) gives (96, 56), (106, 50), (96, 44): an open V whose tip leads.
void chevron(Drawing& d, Point at, Point h) {
    const Point n = across(h);
    const Point tip = plus(at, h, 6);
    d.push_back(draw::line({plus(plus(at, h, -4), n, 6), tip, plus(plus(at, h, -4), n, -6)}, kChevron, 3));
}

void startMark(Drawing& d, Point at, std::optional<Point> heading, int number) {
    // Just before the stroke's start, on the side it comes from.
    const Point h = heading.value_or(Point{0, 1});
    // Without a heading the stroke counts as going down, so the mark sits 30 above it. Its radius
    // of 12 leaves 18 units to the start, just beyond the guide's half width of 16.
    const Point c = plus(at, h, -30);
    d.push_back(draw::ellipse({c.x - 12, c.y - 12, 24, 24}, kStartMark, art::kWhite, 2));
    d.push_back(draw::text({c.x - 12, c.y - 11, 24, 22}, std::to_string(number), 16, art::kWhite));
}

} // namespace

Drawing tracingGuide(char glyph, bool finished) {
    const TracingShape shape = tracingShape(glyph);
    Drawing d;
    for (const TracingStroke& s : shape.strokes) d.push_back(draw::line(s.path, kGuide, kGuideWidth));
    for (const TracingArrow& a : shape.arrows)
        if (a.heading) chevron(d, a.at, *a.heading);
    // No stroke has index -1, so the first arrow gets a mark. Arrows on strokes 0, 0, 1, 1 give
    // marks 1 and 2; a stroke's arrows must be adjacent, or it would be marked twice.
    int stroke = -1;
    for (const TracingArrow& a : shape.arrows) {
        if (a.stroke == stroke) continue;
        stroke = a.stroke;
        startMark(d, a.at, a.heading, stroke + 1);
    }
    if (finished) {
        d.push_back(draw::polygon(art::starPoints(600, 110, 52, 22), art::kSun));
        d.push_back(draw::polygon(art::starPoints(600, 110, 30, 13), {255, 240, 150, 255}));
    }
    return d;
}

Drawing tracingProgress(char glyph, int reached) {
    if (reached <= 0) return {};
    const TracingShape shape = tracingShape(glyph);
    Drawing d;
    // Turns a count into an index: with five arrows, 3 reached gives 2, and 9 is capped to give 4.
    const std::size_t last = std::min(static_cast<std::size_t>(reached), shape.arrows.size()) - 1;
    const TracingArrow& upTo = shape.arrows[last];
    for (int s = 0; s < upTo.stroke; ++s)
        d.push_back(draw::line(shape.strokes[static_cast<std::size_t>(s)].path, drawnColour(glyph), kDrawnWidth));
    // The stroke in hand is drawn to the arrow reached, or whole once the glyph is done.
    const TracingStroke& current = shape.strokes[static_cast<std::size_t>(upTo.stroke)];
    // Once done, the path is not cut at the last arrow, so any tail beyond it is drawn too.
    const bool done = static_cast<std::size_t>(reached) >= shape.arrows.size();
    d.push_back(draw::line(done ? current.path : strokeUpTo(current, upTo.along), drawnColour(glyph), kDrawnWidth));
    return d;
}

Drawing arrowFace(int number, std::optional<Point> heading, bool glow) {
    Drawing d;
    if (glow) d.push_back(draw::ellipse({-27, -27, 54, 54}, kHalo));
    if (heading) {
        const Point h = *heading, n = across(h), o{0, 0};
        // The middle of the head's base, 12 from the centre, lies inside the disc's radius of 15,
        // so head and disc join without a gap.
        d.push_back(draw::polygon({plus(o, h, 30), plus(plus(o, h, 12), n, 10), plus(plus(o, h, 12), n, -10)}, kArrow));
    }
    d.push_back(draw::ellipse({-15, -15, 30, 30}, kArrow, art::kWhite, 2));
    d.push_back(draw::text({-15, -12, 30, 24}, std::to_string(number), number > 9 ? 15 : 18, art::kWhite));
    return d;
}

Drawing arrowHitBox() {
    constexpr double ring = 4;
    // The box is inset by half the ring's width, so an outline centred on its edge reaches out to
    // kArrowHitHalf.
    Primitive p = draw::ellipse({-kArrowHitHalf + ring / 2, -kArrowHitHalf + ring / 2, 2 * kArrowHitHalf - ring,
                                 2 * kArrowHitHalf - ring},
                                kRing, kRing, ring);
    p.fill.reset();
    return {p};
}

Drawing pencil() {
    // Along the pencil, from the tip up to the right.
    const double k = std::sqrt(0.5);
    // Both axes have length 1 and y grows downwards, so at(24, 9) is about (23.3, -10.6).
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

} // namespace qv::assets
