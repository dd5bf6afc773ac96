// Each shape as cairo draws it: it covers the shape's area, no more, for convex and concave outlines
// in either winding, with edges blended rather than stepped. Coverage is read back from the alpha of
// a clear picture the shape was painted on.

#include "app/desktop/shapes.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace qv::shapes {
namespace {

constexpr Color kInk{10, 20, 200, 255};

// A clear picture of 120 x 120 with the primitive painted on it, at `scale` pixels per unit.
class Painted {
public:
    explicit Painted(const Primitive& p, double scale = 1)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(120 * scale), int(120 * scale))),
          scale_(scale) {
        cairo_t* cr = cairo_create(surface_);
        cairo_scale(cr, scale, scale);
        paint(cr, p);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~Painted() { cairo_surface_destroy(surface_); }
    Painted(const Painted&) = delete;
    Painted& operator=(const Painted&) = delete;

    // Coverage of the pixel under a point in the drawing's units, 0 to 255.
    int alpha(Point p) const { return alphaAt(int(std::floor(p.x * scale_)), int(std::floor(p.y * scale_))); }
    int alphaAt(int x, int y) const {
        const int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return int(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    }
    // The area covered, in the drawing's units (partly covered pixels count in part).
    double area() const {
        double sum = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x) sum += alphaAt(x, y) / 255.0;
        return sum / (scale_ * scale_);
    }
    int partlyCovered() const {
        int n = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x)
                if (const int a = alphaAt(x, y); a > 0 && a < 255) ++n;
        return n;
    }

private:
    cairo_surface_t* surface_;
    double scale_;
};

double polygonArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i], b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

std::vector<Point> star(double cx, double cy, double outer, double inner) {
    std::vector<Point> out;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

struct PolygonCase {
    const char* name;
    std::vector<Point> ring;
    std::vector<Point> inside;
    std::vector<Point> outside;
};

TEST(ShapesTest, PolygonsOfEveryKindAreCoveredExactly) {
    std::vector<Point> starCw = star(50, 50, 40, 16);
    std::vector<Point> starCcw(starCw.rbegin(), starCw.rend());
    const PolygonCase cases[] = {
        {"triangle", {{0, 0}, {60, 0}, {0, 60}}, {{10, 10}}, {{50, 50}}},
        {"star, one winding", starCw, {{50, 50}, {50, 15}}, {{20, 20}, {80, 20}, {50, 85}}},
        {"star, the other winding", starCcw, {{50, 50}, {50, 15}}, {{20, 20}, {80, 20}, {50, 85}}},
        // An L: the notch must stay empty.
        {"L shape", {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, {{20, 80}, {80, 20}}, {{70, 70}}},
        // A U with a deep gap, and a straight run of points along its base.
        {"U with a straight base",
         {{0, 0}, {30, 0}, {30, 80}, {70, 80}, {70, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}},
         {{10, 50}, {90, 50}, {50, 90}},
         {{50, 40}}},
        {"closing point repeated", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, {{50, 50}}, {{110, 50}}},
    };
    for (const auto& c : cases) {
        const Painted painted(draw::polygon(c.ring, kInk));
        // No overlap counted twice, no gap: the covered area is the polygon's, to a pixel's fraction.
        EXPECT_NEAR(painted.area(), polygonArea(c.ring), 0.002 * polygonArea(c.ring) + 1) << c.name;
        for (const Point& p : c.inside) EXPECT_EQ(painted.alpha(p), 255) << c.name << " at " << p.x << "," << p.y;
        for (const Point& p : c.outside) EXPECT_EQ(painted.alpha(p), 0) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(ShapesTest, TooFewPointsDrawNothingAndACrossingOutlineStillDrawsSomething) {
    for (const std::vector<Point>& few : {std::vector<Point>{}, {{0, 0}, {50, 50}}}) {
        const Painted painted(draw::polygon(few, kInk));
        EXPECT_EQ(painted.area(), 0);
    }
    EXPECT_EQ(Painted(draw::polygon({{0, 0}, {50, 50}, {50, 50}}, kInk)).area(), 0);
    const Painted bowTie(draw::polygon({{0, 0}, {100, 100}, {100, 0}, {0, 100}}, kInk));
    EXPECT_NEAR(bowTie.area(), 5000, 50);
    // A primitive with no paint at all (a hit area) draws nothing.
    Primitive hitArea;
    hitArea.box = {0, 0, 50, 50};
    EXPECT_EQ(Painted(hitArea).area(), 0);
}

TEST(ShapesTest, RoundShapesFillCloseToTheirTrueAreaWithBlendedEdges) {
    const Rect box{10, 20, 100, 50};
    const Painted ellipse(draw::ellipse(box, kInk));
    EXPECT_NEAR(ellipse.area(), std::numbers::pi * 50 * 25, 0.003 * std::numbers::pi * 50 * 25);
    EXPECT_EQ(ellipse.alpha({60, 45}), 255);
    EXPECT_EQ(ellipse.alpha({12, 22}), 0);  // the corner of the box
    // Anti-aliased: the curve's edge pixels are partly covered, all the way round.
    EXPECT_GT(ellipse.partlyCovered(), 150);

    const Painted round(draw::roundRect(box, 10, kInk));
    const double expected = 100 * 50 - (4 - std::numbers::pi) * 10 * 10;
    EXPECT_NEAR(round.area(), expected, 0.002 * expected);
    EXPECT_EQ(round.alpha({11, 21}), 0);
    EXPECT_EQ(round.alpha({21, 21}), 255);

    // A radius larger than half the short side is cut to it (a pill), never past it.
    const Painted pill(draw::roundRect({0, 0, 100, 20}, 50, kInk));
    EXPECT_NEAR(pill.area(), 80 * 20 + std::numbers::pi * 100, 3);

    // A rectangle on whole pixels has crisp edges: nothing partly covered.
    EXPECT_EQ(Painted(draw::rect({10, 10, 50, 30}, kInk)).partlyCovered(), 0);
}

TEST(ShapesTest, AtAWindowsScaleShapesAreAsSmoothAsAtTheirOwnSize) {
    // Drawn at 2.25 pixels a unit: the area grows with the scale squared, the blended edge only
    // with the scale, and an edge between units lands between pixels without a step.
    const Painted small(draw::ellipse({10, 10, 80, 60}, kInk)), big(draw::ellipse({10, 10, 80, 60}, kInk), 2.25);
    EXPECT_NEAR(big.area(), small.area(), 0.003 * small.area());
    EXPECT_GT(big.partlyCovered(), 2 * small.partlyCovered());
    EXPECT_LT(big.partlyCovered(), 3 * small.partlyCovered());
    const Painted edge(draw::rect({0, 0, 50, 50}, kInk), 2.25);
    EXPECT_EQ(edge.alphaAt(111, 10), 255);
    EXPECT_EQ(edge.alphaAt(112, 10), 128);  // 50 x 2.25 = 112.5: half of the pixel
    EXPECT_EQ(edge.alphaAt(113, 10), 0);
}

TEST(ShapesTest, StrokesAreBandsOfTheirWidthAlongThePath) {
    const Painted line(draw::line({{10, 50}, {110, 50}}, kInk, 10));
    EXPECT_EQ(line.alpha({60, 45.5}), 255);
    EXPECT_EQ(line.alpha({60, 55.5}), 0);
    EXPECT_EQ(line.alpha({6.5, 50}), 255);  // round end
    EXPECT_NEAR(line.area() - std::numbers::pi * 25, 1000, 8);  // the band and its two half-disc ends

    const Painted dot(draw::line({{50, 50}}, kInk, 8));
    EXPECT_EQ(dot.alpha({50, 50}), 255);
    EXPECT_NEAR(dot.area(), std::numbers::pi * 16, 2);

    // A square outline of width 4: a ring from 2 inside to 2 outside the edge, corners mitred.
    Primitive square = draw::rect({10, 10, 100, 100}, kInk);
    square.fill.reset();
    square.stroke = kInk;
    square.strokeWidth = 4;
    const Painted ring(square);
    EXPECT_NEAR(ring.area(), 104 * 104 - 96 * 96, 1);
    EXPECT_EQ(ring.alpha({8.5, 8.5}), 255);
    EXPECT_EQ(ring.alpha({60, 60}), 0);

    EXPECT_EQ(Painted(draw::line({{0, 0}, {10, 0}}, kInk, 0)).area(), 0);
    Primitive none = draw::polygon({{0, 0}, {10, 0}, {10, 10}}, kInk);
    none.fill.reset();
    none.stroke = kInk;
    none.strokeWidth = -1;
    EXPECT_EQ(Painted(none).area(), 0);
}

TEST(ShapesTest, PressedColoursAreDarkerAndKeepTheirAlpha) {
    const Color glass{200, 100, 50, 120};
    const Color pressed = shaded(glass, 128);
    EXPECT_EQ(pressed.r, 100);
    EXPECT_EQ(pressed.g, 50);
    EXPECT_EQ(pressed.b, 25);
    EXPECT_EQ(pressed.a, 120);
    EXPECT_EQ(shaded(glass, 255).r, glass.r);
}

} // namespace
} // namespace qv::shapes
