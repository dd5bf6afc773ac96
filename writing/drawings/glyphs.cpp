/*
 * Turns a character into the strokes and arrows the child follows. Each glyph is a constant list
 * of pen moves in design units; tracingShape replays it into one Draft per stroke, then centres
 * and scales the drafts onto the stage. Arrows stay distances along a stroke until that last step,
 * when pointAt and headingAt give them places and directions. A list has to open with a move that
 * starts a stroke, since lines, arcs and arrow counts act on the latest draft.
 */
#include "writing/drawings/glyphs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace qv::art {

namespace {

// Short names so each glyph reads as the pen's moves.
constexpr GlyphOp S(double x, double y) { return {PenOp::Start, x, y}; }
// The angles are not wrapped, so their order sets the turn: -20 to -340 runs 320 degrees
// anticlockwise, and 200 to 520 runs 320 degrees clockwise.
constexpr GlyphOp SA(double cx, double cy, double rx, double ry, double from, double to) {
    return {PenOp::StartArc, cx, cy, rx, ry, from, to};
}
constexpr GlyphOp L(double x, double y) { return {PenOp::Line, x, y}; }
constexpr GlyphOp A(double cx, double cy, double rx, double ry, double from, double to) {
    return {PenOp::Arc, cx, cy, rx, ry, from, to};
}
constexpr GlyphOp K(int arrows) { return {PenOp::Arrows, static_cast<double>(arrows)}; }
constexpr GlyphOp D(double x, double y) { return {PenOp::Dot, x, y}; }

// clang-format off
// Small letters: bowls go round anticlockwise from the upper right, arches leave the stem clockwise.
constexpr GlyphOp kLa[] = {SA(20,75,20,25,-20,-340), K(4), S(42,50), L(42,100), K(2)};
constexpr GlyphOp kLb[] = {S(0,0), L(0,100), K(4), SA(20,75,20,25,200,520), K(4)};
constexpr GlyphOp kLc[] = {SA(22,75,22,25,-40,-320), K(5)};
constexpr GlyphOp kLd[] = {SA(20,75,20,25,-20,-340), K(4), S(42,0), L(42,100), K(4)};
constexpr GlyphOp kLe[] = {S(2,75), L(42,75), A(22,75,20,25,0,-315), K(8)};
constexpr GlyphOp kLf[] = {SA(26,18,14,14,-20,-180), L(12,100), K(8), S(0,50), L(30,50), K(1)};
constexpr GlyphOp kLg[] = {SA(20,75,20,25,-20,-340), K(4), S(42,50), L(42,120), A(24,120,18,18,0,160), K(6)};
constexpr GlyphOp kLh[] = {S(0,0), L(0,100), K(7), S(0,72), A(20,72,20,22,180,360), L(40,100), K(6)};
constexpr GlyphOp kLi[] = {S(0,50), L(0,100), K(2), D(0,28)};
constexpr GlyphOp kLj[] = {S(20,50), L(20,120), A(4,120,16,16,0,160), K(5), D(20,28)};
constexpr GlyphOp kLk[] = {S(0,0), L(0,100), K(4), S(36,50), L(2,76), K(2), L(38,100), K(3)};
constexpr GlyphOp kLl[] = {S(0,0), L(0,100), K(5)};
constexpr GlyphOp kLm[] = {S(0,50), L(0,100), K(2), S(0,70), A(14,70,14,20,180,360), L(28,100), K(5),
                           S(28,70), A(42,70,14,20,180,360), L(56,100), K(5)};
constexpr GlyphOp kLn[] = {S(0,50), L(0,100), K(2), S(0,72), A(20,72,20,22,180,360), L(40,100), K(6)};
constexpr GlyphOp kLo[] = {SA(22,75,22,25,-60,-400), K(7)};
constexpr GlyphOp kLp[] = {S(0,50), L(0,140), K(6), SA(20,75,20,25,200,520), K(7)};
constexpr GlyphOp kLq[] = {SA(20,75,20,25,-20,-340), K(7), S(42,50), L(42,140), K(6)};
constexpr GlyphOp kLr[] = {S(0,50), L(0,100), K(4), S(0,70), A(20,70,20,20,180,300), K(2)};
// The two bowls meet exactly: the upper arc ends at (20, 74), 62 + 12, and the lower one starts
// there, 87 - 13.
constexpr GlyphOp kLs[] = {SA(20,62,18,12,-30,-270), A(20,87,20,13,-90,150), K(8)};
constexpr GlyphOp kLt[] = {S(15,10), L(15,100), K(4), S(0,50), L(32,50), K(2)};
constexpr GlyphOp kLu[] = {S(0,50), L(0,78), A(20,78,20,22,180,0), L(40,50), K(6), L(40,100), K(4)};
constexpr GlyphOp kLv[] = {S(0,50), L(22,100), K(3), L(44,50), K(3)};
constexpr GlyphOp kLw[] = {S(0,50), L(14,100), K(3), L(28,62), K(2), L(42,100), K(2), L(56,50), K(3)};
constexpr GlyphOp kLx[] = {S(0,50), L(40,100), K(3), S(40,50), L(0,100), K(3)};
constexpr GlyphOp kLy[] = {S(0,50), L(21,98), K(3), S(42,50), L(12,138), K(5)};
constexpr GlyphOp kLz[] = {S(0,50), L(40,50), K(2), L(0,100), K(3), L(42,100), K(3)};

// Capitals, from the top line to the baseline.
constexpr GlyphOp kUA[] = {S(30,0), L(0,100), K(4), S(30,0), L(60,100), K(4), S(10,66), L(50,66), K(3)};
constexpr GlyphOp kUB[] = {S(0,0), L(0,100), K(4), S(0,0), L(20,0), A(20,24,20,24,-90,90), L(0,48), K(4),
                           L(24,48), A(24,74,22,26,-90,90), L(0,100), K(5)};
constexpr GlyphOp kUC[] = {SA(40,50,38,50,-40,-320), K(12)};
constexpr GlyphOp kUD[] = {S(0,0), L(0,100), K(4), S(0,0), L(15,0), A(15,50,40,50,-90,90), L(0,100), K(6)};
constexpr GlyphOp kUE[] = {S(0,0), L(0,100), K(4), S(0,0), L(50,0), K(2), S(0,50), L(40,50), K(2),
                           S(0,100), L(50,100), K(2)};
constexpr GlyphOp kUF[] = {S(0,0), L(0,100), K(4), S(0,0), L(50,0), K(2), S(0,50), L(40,50), K(2)};
constexpr GlyphOp kUG[] = {SA(40,50,38,50,-40,-360), K(11), L(50,50), K(2)};
constexpr GlyphOp kUH[] = {S(0,0), L(0,100), K(4), S(56,0), L(56,100), K(4), S(0,50), L(56,50), K(1)};
constexpr GlyphOp kUI[] = {S(0,0), L(40,0), K(1), S(20,0), L(20,100), K(5), S(0,100), L(40,100), K(1)};
constexpr GlyphOp kUJ[] = {S(40,0), L(40,72), A(20,72,20,28,0,180), K(8)};
constexpr GlyphOp kUK[] = {S(0,0), L(0,100), K(4), S(50,0), L(2,54), K(3), L(52,100), K(3)};
constexpr GlyphOp kUL[] = {S(0,0), L(0,100), K(5), L(45,100), K(3)};
constexpr GlyphOp kUM[] = {S(0,100), L(0,0), K(4), L(30,60), K(3), L(60,0), K(3), L(60,100), K(4)};
constexpr GlyphOp kUN[] = {S(0,100), L(0,0), K(4), L(50,100), K(4), L(50,0), K(4)};
constexpr GlyphOp kUO[] = {SA(40,50,38,50,-90,-440), K(11)};
constexpr GlyphOp kUP[] = {S(0,0), L(0,100), K(4), S(0,0), L(20,0), A(20,26,22,26,-90,90), L(0,52), K(5)};
constexpr GlyphOp kUQ[] = {SA(40,50,38,50,-90,-440), K(10), S(46,70), L(76,100), K(2)};
constexpr GlyphOp kUR[] = {S(0,0), L(0,100), K(4), S(0,0), L(20,0), A(20,26,22,26,-90,90), L(0,52), K(5),
                           L(50,100), K(3)};
constexpr GlyphOp kUS[] = {SA(36,25,30,25,-30,-270), A(36,75,32,25,-90,150), K(11)};
constexpr GlyphOp kUT[] = {S(0,0), L(60,0), K(2), S(30,0), L(30,100), K(5)};
constexpr GlyphOp kUU[] = {S(0,0), L(0,70), A(30,70,30,30,180,0), L(60,0), K(11)};
constexpr GlyphOp kUV[] = {S(0,0), L(30,100), K(5), L(60,0), K(6)};
constexpr GlyphOp kUW[] = {S(0,0), L(15,100), K(4), L(30,40), K(3), L(45,100), K(3), L(60,0), K(4)};
constexpr GlyphOp kUX[] = {S(0,0), L(56,100), K(4), S(56,0), L(0,100), K(5)};
constexpr GlyphOp kUY[] = {S(0,0), L(30,50), K(3), S(60,0), L(30,50), K(2), L(30,100), K(3)};
constexpr GlyphOp kUZ[] = {S(0,0), L(56,0), K(3), L(0,100), K(5), L(60,100), K(3)};

// Digits, as tall as the capitals.
constexpr GlyphOp kD1[] = {S(4,22), L(30,0), K(2), L(30,100), K(4)};
constexpr GlyphOp kD2[] = {SA(28,28,26,26,-160,30), L(0,100), K(8), L(58,100), K(4)};
constexpr GlyphOp kD3[] = {SA(28,25,26,25,-150,90), K(6), A(28,75,28,25,-90,150), K(6)};
constexpr GlyphOp kD4[] = {S(40,0), L(0,66), K(4), L(56,66), K(3), S(40,0), L(40,100), K(5)};
constexpr GlyphOp kD5[] = {S(6,0), L(4,48), K(3), A(24,70,26,30,-140,140), K(6), S(6,0), L(48,0), K(2)};
// The first arc ends at (2, 70) and the second starts at (2, 72); Draft::arc bridges the two units
// with a straight line.
constexpr GlyphOp kD6[] = {SA(50,70,48,70,-100,-180), A(28,72,26,28,180,-170), K(13)};
constexpr GlyphOp kD7[] = {S(0,0), L(56,0), K(3), L(18,100), K(7)};
// Down the left of the upper loop to (30, 48), once clockwise round the lower loop, then up the
// right side. The single count spreads its 13 arrows over all three arcs together.
constexpr GlyphOp kD8[] = {SA(30,24,22,24,-30,-270), A(30,74,26,26,-90,270), A(30,24,22,24,90,-20), K(13)};
constexpr GlyphOp kD9[] = {SA(28,26,26,26,0,-360), K(8), L(50,100), K(4)};

// Each entry is a span over an array above, not a copy, so those arrays have to live as long as
// the table. There is no '0'.
constexpr GlyphPaths kGlyphs[] = {
    {'a', kLa}, {'b', kLb}, {'c', kLc}, {'d', kLd}, {'e', kLe}, {'f', kLf}, {'g', kLg}, {'h', kLh},
    {'i', kLi}, {'j', kLj}, {'k', kLk}, {'l', kLl}, {'m', kLm}, {'n', kLn}, {'o', kLo}, {'p', kLp},
    {'q', kLq}, {'r', kLr}, {'s', kLs}, {'t', kLt}, {'u', kLu}, {'v', kLv}, {'w', kLw}, {'x', kLx},
    {'y', kLy}, {'z', kLz},
    {'A', kUA}, {'B', kUB}, {'C', kUC}, {'D', kUD}, {'E', kUE}, {'F', kUF}, {'G', kUG}, {'H', kUH},
    {'I', kUI}, {'J', kUJ}, {'K', kUK}, {'L', kUL}, {'M', kUM}, {'N', kUN}, {'O', kUO}, {'P', kUP},
    {'Q', kUQ}, {'R', kUR}, {'S', kUS}, {'T', kUT}, {'U', kUU}, {'V', kUV}, {'W', kUW}, {'X', kUX},
    {'Y', kUY}, {'Z', kUZ},
    {'1', kD1}, {'2', kD2}, {'3', kD3}, {'4', kD4}, {'5', kD5}, {'6', kD6}, {'7', kD7}, {'8', kD8},
    {'9', kD9},
};
// clang-format on

constexpr double kDegree = std::numbers::pi / 180;
// For the largest radius used, 70 units or 196 stage pixels, a 3 degree chord strays less than a
// tenth of a pixel from the curve.
constexpr double kArcStepDegrees = 3;

Point arcPoint(const GlyphOp& op, double degrees) {
    return {op.a + op.c * std::cos(degrees * kDegree), op.b + op.d * std::sin(degrees * kDegree)};
}

double distanceBetween(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

// A stroke in design units while it is being read, with the distances of its arrows.
struct Draft {
    // `path` and `distance` grow together, one distance per point, from 0 and strictly rising;
    // pointAt's search relies on that order.
    TracingStroke stroke;
    std::vector<double> arrows;
    double legStart = 0;

    void to(Point p) {
        // An arc often begins just where the pen stands, and keeping the repeated point would add
        // a segment of no length.
        if (!stroke.path.empty() && distanceBetween(stroke.path.back(), p) < 1e-9) return;
        const double d = stroke.path.empty() ? 0 : stroke.distance.back() + distanceBetween(stroke.path.back(), p);
        stroke.path.push_back(p);
        stroke.distance.push_back(d);
    }
    void arc(const GlyphOp& op) {
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(op.f - op.e) / kArcStepDegrees)));
        // Both ends are sampled, so 320 degrees in 107 steps gives 108 points. The first goes
        // through to() like the rest, which draws the joining line when the arc begins away from
        // the pen.
        for (int i = 0; i <= steps; ++i) to(arcPoint(op, op.e + (op.f - op.e) * i / steps));
    }
    // Leaves out the leg's start, which has its arrow from the stroke's opening or the leg before.
    // For 'l', 100 units with a count of 5 gives 20, 40, 60, 80 and 100; with the 0 added by
    // tracingShape that makes six arrows.
    void endLeg(int count) {
        const double legEnd = stroke.distance.back();
        for (int j = 1; j <= count; ++j) arrows.push_back(legStart + (legEnd - legStart) * j / count);
        legStart = legEnd;
    }
};

// The point at a distance along a stroke.
Point pointAt(const TracingStroke& s, double along) {
    if (along <= 0 || s.path.size() == 1) return s.path.front();
    // Finds the first sample at or past `along`; the wanted point lies between it and the one
    // before. With distances {0, 280} and `along` 56, i is 1 and t is 0.2.
    const auto it = std::lower_bound(s.distance.begin(), s.distance.end(), along);
    if (it == s.distance.end()) return s.path.back();
    const auto i = static_cast<std::size_t>(it - s.distance.begin());
    if (i == 0) return s.path.front();
    const double span = s.distance[i] - s.distance[i - 1];
    const double t = span > 0 ? (along - s.distance[i - 1]) / span : 0;
    const Point p = s.path[i - 1], q = s.path[i];
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// The way the pen goes on from a distance along the stroke (the way it came, at the stroke's end).
std::optional<Point> headingAt(const TracingStroke& s, double along) {
    if (s.dot || s.path.size() < 2) return std::nullopt;
    // Looking ahead makes an arrow on a corner point down the next leg: the one at the foot of 'v'
    // points up to the right.
    constexpr double kLook = 1.0;
    const double total = s.distance.back();
    // Less than a pixel from the end there is too little path ahead, so the window slides back to
    // finish at the end.
    const double from = along + kLook <= total ? along : total - kLook;
    const Point p = pointAt(s, from), q = pointAt(s, from + kLook);
    const double len = distanceBetween(p, q);
    if (len < 1e-9) return std::nullopt;
    return Point{(q.x - p.x) / len, (q.y - p.y) / len};
}

} // namespace

std::span<const GlyphPaths> glyphTable() { return kGlyphs; }

// The reference points into the constant table, so it stays valid for the whole run.
const GlyphPaths& glyphPaths(char glyph) {
    for (const GlyphPaths& g : kGlyphs)
        if (g.glyph == glyph) return g;
    throw std::out_of_range(std::string("no tracing glyph ") + glyph);
}

TracingShape tracingShape(char glyph) {
    std::vector<Draft> drafts;
    for (const GlyphOp& op : glyphPaths(glyph).ops) {
        switch (op.op) {
        case PenOp::Start:
            drafts.emplace_back().to({op.a, op.b});
            drafts.back().arrows.push_back(0);
            break;
        case PenOp::StartArc:
            drafts.emplace_back().arc(op);
            drafts.back().arrows.push_back(0);
            break;
        case PenOp::Line: drafts.back().to({op.a, op.b}); break;
        case PenOp::Arc: drafts.back().arc(op); break;
        case PenOp::Arrows: drafts.back().endLeg(static_cast<int>(op.a)); break;
        case PenOp::Dot:
            drafts.emplace_back().to({op.a, op.b});
            drafts.back().stroke.dot = true;
            drafts.back().arrows.push_back(0);
            break;
        }
    }

    // Centre the glyph on the sheet across; its height is the sheet's.
    double left = drafts.front().stroke.path.front().x, right = left;
    // Measured over the sampled points, since an arc bulges beyond its op's centre, and over all
    // strokes at once so they keep their places relative to each other.
    for (const Draft& d : drafts)
        for (const Point& p : d.stroke.path) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    // For 'z', x runs from 0 to 42, so the middle is 21 and the letter spans 341.2 to 458.8 around
    // 400.
    const double middle = (left + right) / 2;

    TracingShape shape;
    for (std::size_t s = 0; s < drafts.size(); ++s) {
        TracingStroke stroke = drafts[s].stroke;
        // Only x is shifted by the middle; y keeps its sheet line, so 100 lands on the baseline at
        // 320 whatever the glyph.
        for (Point& p : stroke.path) p = {kGlyphCentreX + kGlyphUnit * (p.x - middle), sheetY(p.y)};
        for (double& d : stroke.distance) d *= kGlyphUnit;
        // Needs the stroke already in stage pixels, and has to run before the move below empties
        // it. Drafts are in drawing order, so the arrows come out in tracing order and `s` matches
        // the index in shape.strokes.
        for (double units : drafts[s].arrows) {
            const double along = units * kGlyphUnit;
            shape.arrows.push_back({pointAt(stroke, along), headingAt(stroke, along), static_cast<int>(s), along});
        }
        shape.strokes.push_back(std::move(stroke));
    }
    return shape;
}

// Needs a stroke with at least one point; with `along` at 0 or less, just that start comes back.
std::vector<Point> strokeUpTo(const TracingStroke& stroke, double along) {
    std::vector<Point> out{stroke.path.front()};
    for (std::size_t i = 1; i < stroke.path.size() && stroke.distance[i] < along; ++i) out.push_back(stroke.path[i]);
    // The loop stops short of a sample exactly at `along`, so the cut is added once. Past the end,
    // the loop has already taken the last point and the next branch repeats it, which the final
    // check undoes.
    if (along > 0 && along < stroke.distance.back()) out.push_back(pointAt(stroke, along));
    else if (along >= stroke.distance.back() && stroke.path.size() > 1) out.push_back(stroke.path.back());
    // Drop a repeated last point so a path that has not moved is one point (a dot).
    if (out.size() > 1 && distanceBetween(out[out.size() - 2], out.back()) < 1e-9) out.pop_back();
    return out;
}

} // namespace qv::art
