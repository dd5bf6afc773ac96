/*
 * Judges lists of shapes by geometry and colour arithmetic, without rendering a pixel. List order
 * is paint order: the contrast and overrun checks look back from a word at the shapes before it,
 * and take the word's extent from TextInk. The same inside test, with an inset that moves the edge
 * inward or outward, serves both to find an outline's band and to keep a margin within a tile.
 */
#include "tests/app/legibility/legibility.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qv::test {

namespace {

// Undoes the sRGB curve, because luminance has to be summed from linear light: 128 gives about
// 0.216, not 0.5.
double channel(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// The result is marked opaque, so the colour below must be opaque already; colourUnder passes only
// such colours. White at alpha 150 over a channel of 70 gives 150 + 28.8, rounded to 179.
Color over(Color top, Color below) {
    const double a = top.a / 255.0;
    auto mix = [a](std::uint8_t t, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(t * a + b * (1 - a))); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

bool inRoundRect(Rect box, double radius, Point p, double inset) {
    box = {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
    // Has to come before the clamps, whose upper bounds would otherwise fall below their lower
    // ones.
    if (box.w < 0 || box.h < 0) return false;
    const double r = std::clamp(radius - inset, 0.0, std::min(box.w, box.h) / 2);
    if (p.x < box.x || p.x > box.right() || p.y < box.y || p.y > box.bottom()) return false;
    // The nearest point of the inner rectangle that joins the corner centres. Along the straight
    // sides the distance to it stays within r, so only the corners cut anything off; with r at 0
    // the point is its own nearest and passes.
    const double cx = std::clamp(p.x, box.x + r, box.right() - r);
    const double cy = std::clamp(p.y, box.y + r, box.bottom() - r);
    return std::hypot(p.x - cx, p.y - cy) <= r;
}

bool inEllipse(Rect box, Point p, double inset) {
    const double rx = box.w / 2 - inset, ry = box.h / 2 - inset;
    // Also keeps the divisions below from dividing by zero.
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (p.x - (box.x + box.w / 2)) / rx, dy = (p.y - (box.y + box.h / 2)) / ry;
    return dx * dx + dy * dy <= 1;
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. A level
// edge fails the first comparison, so the division never meets a zero height. With no points the
// loop does not run.
bool inPolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}

double toSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    // Clamping t keeps the nearest point between the two ends; a segment of no length is measured
    // as the point a.
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onLine(const std::vector<Point>& pts, Point p, double width) {
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (toSegment(p, pts[i - 1], pts[i]) <= width / 2) return true;
    return false;
}

// The colour the shape paints at the point: its outline's, its fill's, or none.
std::optional<Color> paints(const Primitive& s, Point p) {
    // Words paint nothing here, so one word is never taken as the background of another.
    if (s.shape == Shape::Text) return {};
    if (s.shape == Shape::Line) {
        if (s.stroke && onLine(s.points, p, s.strokeWidth)) return s.stroke;
        return {};
    }
    // An outline straddles the edge, half on each side. With a width of 3 on a box starting at x =
    // 0, it covers x from -1.5 to 1.5, and it is tested before the fill because it wins where the
    // two overlap.
    const double half = s.strokeWidth / 2;
    if (s.stroke && s.strokeWidth > 0) {
        if (s.shape == Shape::Polygon) {
            // The polygon test takes no inset, so its outline is measured as a line instead. The
            // first point is repeated at the end because onLine joins neighbours only and would
            // miss the closing edge.
            std::vector<Point> ring = s.points;
            if (!ring.empty()) ring.push_back(ring.front());
            if (onLine(ring, p, s.strokeWidth)) return s.stroke;
        } else if (insideShape(s, p, -half) && !insideShape(s, p, half)) {
            return s.stroke;
        }
    }
    if (s.fill && insideShape(s, p)) return s.fill;
    return {};
}

std::string describe(const Placed& p) {
    std::ostringstream out;
    out << p.owner << " \"" << p.shape.text << "\"";
    return out.str();
}

std::string boxText(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return out.str();
}

bool isTile(const Primitive& s) {
    return s.fill && s.fill->a == 255 &&
           (s.shape == Shape::Rect || s.shape == Shape::RoundRect || s.shape == Shape::Ellipse);
}

bool readable(const Placed& p) { return p.shape.shape == Shape::Text && p.shape.fill && p.shape.fill->a > 0; }

} // namespace

double contrastRatio(Color a, Color b) {
    // The order of the colours does not matter. The 0.05 keeps the divisor above zero and sets the
    // top of the range: white on black gives 1.05 / 0.05 = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool insideShape(const Primitive& s, Point p, double inset) {
    switch (s.shape) {
    case Shape::Rect: return inRoundRect(s.box, 0, p, inset);
    case Shape::RoundRect: return inRoundRect(s.box, s.radius, p, inset);
    case Shape::Ellipse: return inEllipse(s.box, p, inset);
    case Shape::Polygon: return inPolygon(s.points, p);
    // The inset comes off both sides of the line, hence twice.
    case Shape::Line: return onLine(s.points, p, s.strokeWidth - 2 * inset);
    case Shape::Text: return s.box.contains(p);
    }
    return false;
}

std::optional<Color> colourUnder(const std::vector<Placed>& shapes, std::size_t upTo, Point p) {
    // The index drops before the body runs, so the search starts just before upTo and leaves out
    // the shape at upTo itself.
    for (std::size_t i = std::min(upTo, shapes.size()); i-- > 0;) {
        const auto c = paints(shapes[i].shape, p);
        if (!c || c->a == 0) continue;
        if (c->a == 255) return c;
        // The recursion sees only shapes before the see-through one. If nothing opaque lies
        // beneath, the colour is unknown and none is returned.
        const auto below = colourUnder(shapes, i, p);
        return below ? over(*c, *below) : std::optional<Color>{};
    }
    return {};
}

std::vector<std::string> contrastProblems(const std::vector<Placed>& shapes, TextInk& ink) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!readable(shapes[i])) continue;
        const Rect r = ink.ink(shapes[i].shape);
        if (r.empty()) continue;
        // Starts at the highest possible ratio, so a word with nothing known under it is not
        // reported. A value below kLeastContrast can only come from a sample, which means
        // worstUnder is set whenever the message reads it.
        double worst = 21;
        std::optional<Color> worstUnder;
        for (double y = r.y + 1; y < r.bottom(); y += 2)
            for (double x = r.x + 1; x < r.right(); x += 2)
                if (const auto c = colourUnder(shapes, i, {x, y})) {
                    // The worst sample decides, not the average: one faint spot anywhere in the
                    // letters' box is enough.
                    const double ratio = contrastRatio(*shapes[i].shape.fill, *c);
                    if (ratio < worst) worst = ratio, worstUnder = c;
                }
        if (worst < kLeastContrast) {
            std::ostringstream line;
            line << describe(shapes[i]) << ": contrast " << worst << " against (" << int(worstUnder->r) << ", "
                 << int(worstUnder->g) << ", " << int(worstUnder->b) << ")";
            out.push_back(line.str());
        }
    }
    return out;
}

std::vector<std::string> overrunProblems(const std::vector<Placed>& shapes, TextInk& ink) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!readable(shapes[i])) continue;
        const Rect r = ink.ink(shapes[i].shape);
        if (r.empty()) continue;
        const Point centre{r.x + r.w / 2, r.y + r.h / 2};
        // Its tile: the last solid box or disc under the middle of the word, larger than the word.
        for (std::size_t j = i; j-- > 0;) {
            const Primitive& t = shapes[j].shape;
            // Only areas are compared, so a tile narrower than the word can still be chosen and
            // then reported.
            if (!isTile(t) || t.box.w * t.box.h < r.w * r.h || !insideShape(t, centre)) continue;
            // The margin counts from the inner side of the outline: a stroke of 3 gives 1.5 + 2 =
            // 3.5.
            const double inset = (t.stroke ? t.strokeWidth / 2 : 0) + kTextMargin;
            const Point corners[] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
            if (!std::all_of(std::begin(corners), std::end(corners), [&](Point p) { return insideShape(t, p, inset); }))
                out.push_back(describe(shapes[i]) + " at " + boxText(r) + " runs over the edge of " + shapes[j].owner +
                              "'s shape " + boxText(t.box));
            // Stops at the first match whether or not the word fits, so tiles further down are not
            // judged.
            break;
        }
    }
    return out;
}

std::vector<std::string> badgeProblems(const std::vector<Placed>& shapes) {
    // A badge: a small disc with a word (a number) written on it just after it.
    std::vector<std::size_t> badges;
    // Stopping one short guarantees that the word at i + 1 exists, which the messages below rely
    // on.
    for (std::size_t i = 0; i + 1 < shapes.size(); ++i) {
        const Primitive& disc = shapes[i].shape;
        const Primitive& word = shapes[i + 1].shape;
        if (disc.shape != Shape::Ellipse || !disc.fill || disc.box.w > 48 || disc.box.h > 48) continue;
        if (word.shape != Shape::Text || !disc.box.contains({word.box.x + word.box.w / 2, word.box.y + word.box.h / 2}))
            continue;
        badges.push_back(i);
    }
    std::vector<std::string> out;
    for (std::size_t a = 0; a < badges.size(); ++a)
        for (std::size_t b = a + 1; b < badges.size(); ++b) {
            const Rect& p = shapes[badges[a]].shape.box;
            const Rect& q = shapes[badges[b]].shape.box;
            // Measured between centres. Two discs 24 wide with stroke width 0 need 24 + 4 = 28:
            // set 26 apart they are reported, 40 apart they are not.
            const double apart = std::hypot(p.x + p.w / 2 - q.x - q.w / 2, p.y + p.h / 2 - q.y - q.h / 2);
            // Each disc's radius, its outline included.
            const double radii = (p.w + shapes[badges[a]].shape.strokeWidth + q.w + shapes[badges[b]].shape.strokeWidth) / 2;
            if (apart < radii + kBadgeGap)
                out.push_back(shapes[badges[a]].owner + ": badges \"" + shapes[badges[a] + 1].shape.text + "\" and \"" +
                              shapes[badges[b] + 1].shape.text + "\" touch");
        }
    return out;
}

} // namespace qv::test
