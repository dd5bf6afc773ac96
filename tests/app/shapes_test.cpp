// The triangles behind each shape: they cover the shape's area, no more, for convex and concave
// outlines in either winding.

#include "app/desktop/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qv::shapes {
namespace {

bool covers(const Triangles& t, Point p) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Point a = t[i], b = t[i + 1], c = t[i + 2];
        const double d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const double d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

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
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, {{2, 2}}, {{8, 8}}},
        {"star, one winding", starCw, {{50, 50}, {50, 15}}, {{20, 20}, {80, 20}, {50, 85}}},
        {"star, the other winding", starCcw, {{50, 50}, {50, 15}}, {{20, 20}, {80, 20}, {50, 85}}},
        // An L: the notch must stay empty.
        {"L shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, {{2, 8}, {8, 2}}, {{7, 7}}},
        // A U with a deep gap, and a straight run of points along its base.
        {"U with a straight base",
         {{0, 0}, {3, 0}, {3, 8}, {7, 8}, {7, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}},
         {{1, 5}, {9, 5}, {5, 9}},
         {{5, 4}}},
        {"closing point repeated", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{5, 5}}, {{11, 5}}},
    };
    for (const auto& c : cases) {
        Triangles t;
        fillPolygon(t, c.ring);
        EXPECT_EQ(t.size() % 3, 0u) << c.name;
        EXPECT_NEAR(area(t), polygonArea(c.ring), 1e-6) << c.name;  // no overlap, no gap
        for (const Point& p : c.inside) EXPECT_TRUE(covers(t, p)) << c.name << " at " << p.x << "," << p.y;
        for (const Point& p : c.outside) EXPECT_FALSE(covers(t, p)) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(ShapesTest, TooFewPointsDrawNothingAndACrossingOutlineStillDrawsSomething) {
    Triangles t;
    fillPolygon(t, {});
    fillPolygon(t, {{0, 0}, {5, 5}});
    fillPolygon(t, {{0, 0}, {5, 5}, {5, 5}});
    EXPECT_TRUE(t.empty());
    fillPolygon(t, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});  // a bow tie
    EXPECT_FALSE(t.empty());
}

TEST(ShapesTest, RoundShapesFillCloseToTheirTrueArea) {
    const Rect box{10, 20, 200, 100};
    Triangles ellipse;
    fillConvex(ellipse, ellipseOutline(box));
    EXPECT_NEAR(area(ellipse), std::numbers::pi * 100 * 50, 0.01 * std::numbers::pi * 100 * 50);
    EXPECT_TRUE(covers(ellipse, {110, 70}));
    EXPECT_FALSE(covers(ellipse, {12, 22}));  // the corner of the box

    Triangles round;
    fillConvex(round, roundRectOutline(box, 20));
    const double expected = 200 * 100 - (4 - std::numbers::pi) * 20 * 20;
    EXPECT_NEAR(area(round), expected, 0.005 * expected);
    EXPECT_FALSE(covers(round, {11, 21}));
    EXPECT_TRUE(covers(round, {31, 21}));

    // A radius larger than half the short side is cut to it (a pill), never past it.
    Triangles pill;
    fillConvex(pill, roundRectOutline({0, 0, 100, 20}, 50));
    EXPECT_NEAR(area(pill), 80 * 20 + std::numbers::pi * 100, 6);
}

TEST(ShapesTest, StrokesAreBandsOfTheirWidthAlongThePath) {
    Triangles line;
    strokePath(line, {{0, 0}, {100, 0}}, 10);
    EXPECT_TRUE(covers(line, {50, 4.9}));
    EXPECT_FALSE(covers(line, {50, 5.5}));
    EXPECT_TRUE(covers(line, {-4.5, 0}));  // round end
    EXPECT_NEAR(area(line) - 2 * std::numbers::pi * 25, 1000, 12);  // the band and its two end discs

    Triangles dot;
    strokePath(dot, {{5, 5}}, 4);
    EXPECT_TRUE(covers(dot, {5, 5}));
    EXPECT_FALSE(dot.empty());

    // A square outline of width 4: a ring from 2 inside to 2 outside the edge, corners mitred.
    Triangles ring;
    strokeClosed(ring, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 4);
    EXPECT_NEAR(area(ring), 104 * 104 - 96 * 96, 1e-6);
    EXPECT_TRUE(covers(ring, {-1.9, -1.9}));
    EXPECT_FALSE(covers(ring, {50, 50}));

    Triangles none;
    strokePath(none, {{0, 0}, {10, 0}}, 0);
    strokeClosed(none, {{0, 0}, {10, 0}, {10, 10}}, -1);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace qv::shapes
