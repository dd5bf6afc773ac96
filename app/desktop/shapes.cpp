#include "app/desktop/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::shapes {

namespace {

constexpr double kPi = std::numbers::pi;
// Curves are cut into segments about this long (in stage pixels), so they look round when scaled up.
constexpr double kSegmentLength = 3.0;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double length(Point a) { return std::hypot(a.x, a.y); }
bool same(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

int segmentsFor(double arcLength, int least) {
    return std::clamp(static_cast<int>(std::ceil(arcLength / kSegmentLength)), least, 512);
}

void triangle(Triangles& out, Point a, Point b, Point c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Drops repeated neighbours, the closing repeat included.
std::vector<Point> withoutRepeats(std::vector<Point> points) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points)
        if (out.empty() || !same(out.back(), p)) out.push_back(p);
    while (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
    return out;
}

double signedArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice += cross(ring[i], ring[(i + 1) % ring.size()]);
    return twice / 2;
}

// Inside or on the edges of a counter-clockwise (positive area) triangle.
bool inTriangle(Point p, Point a, Point b, Point c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

void disc(Triangles& out, Point centre, double radius) {
    const int n = segmentsFor(2 * kPi * radius, 8);
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        triangle(out, centre, centre + Point{std::cos(a0), std::sin(a0)} * radius,
                 centre + Point{std::cos(a1), std::sin(a1)} * radius);
    }
}

} // namespace

std::vector<Point> roundRectOutline(const Rect& box, double radius) {
    const double r = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
    if (r <= 0) return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    const int n = segmentsFor(kPi / 2 * r, 2);
    // Corner centres clockwise on screen from the top left, each with the angle its arc starts at.
    const Point centres[4] = {{box.x + r, box.y + r}, {box.right() - r, box.y + r},
                              {box.right() - r, box.bottom() - r}, {box.x + r, box.bottom() - r}};
    std::vector<Point> out;
    out.reserve(4 * (n + 1));
    for (int c = 0; c < 4; ++c) {
        const double start = kPi + c * kPi / 2;
        for (int i = 0; i <= n; ++i) {
            const double a = start + (kPi / 2) * i / n;
            out.push_back(centres[c] + Point{std::cos(a), std::sin(a)} * r);
        }
    }
    return withoutRepeats(std::move(out));
}

std::vector<Point> ellipseOutline(const Rect& box) {
    const double rx = box.w / 2, ry = box.h / 2;
    const Point centre{box.x + rx, box.y + ry};
    const int n = segmentsFor(kPi * (rx + ry), 12);
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        out.push_back(centre + Point{std::cos(a) * rx, std::sin(a) * ry});
    }
    return out;
}

void fillRect(Triangles& out, const Rect& box) {
    if (box.empty()) return;
    const Point a{box.x, box.y}, b{box.right(), box.y}, c{box.right(), box.bottom()}, d{box.x, box.bottom()};
    triangle(out, a, b, c);
    triangle(out, a, c, d);
}

void fillConvex(Triangles& out, const std::vector<Point>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return;
    // A strip zigzagging down from the topmost point rather than a fan: each triangle then spans a
    // thin band, so a rasteriser that scans a triangle's bounding box does little wasted work.
    std::size_t top = 0;
    for (std::size_t k = 1; k < n; ++k)
        if (outline[k].y < outline[top].y) top = k;
    const auto at = [&](std::size_t k) { return outline[(top + k) % n]; };
    std::size_t left = 1, right = n - 1;
    Point a = at(0), b = at(left);
    bool fromLeft = false;
    while (left < right) {
        Point c;
        if (fromLeft) c = at(++left);
        else c = at(right--);
        if (left > right) break;
        triangle(out, a, b, c);
        a = b;
        b = c;
        fromLeft = !fromLeft;
    }
}

void fillPolygon(Triangles& out, std::vector<Point> outline) {
    std::vector<Point> ring = withoutRepeats(std::move(outline));
    if (ring.size() < 3) return;
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    std::vector<std::size_t> left(ring.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;

    std::size_t i = 0;
    std::size_t sinceLastEar = 0;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        const Point a = ring[left[(i + n - 1) % n]], b = ring[left[i % n]], c = ring[left[(i + 1) % n]];
        const double turn = cross(b - a, c - b);
        bool ear = turn > 0;
        if (turn == 0) {
            // A straight (or folded-back) vertex adds no area: drop it.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
            sinceLastEar = 0;
            continue;
        }
        for (std::size_t k = 0; ear && k < n; ++k) {
            const Point p = ring[left[k]];
            if (same(p, a) || same(p, b) || same(p, c)) continue;
            if (inTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            triangle(out, a, b, c);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
            sinceLastEar = 0;
            continue;
        }
        i = (i + 1) % n;
        if (++sinceLastEar > n) {
            // No ear left: the outline crosses itself. Cover what remains with a fan.
            for (std::size_t k = 1; k + 1 < n; ++k) triangle(out, ring[left[0]], ring[left[k]], ring[left[k + 1]]);
            return;
        }
    }
    if (left.size() == 3) triangle(out, ring[left[0]], ring[left[1]], ring[left[2]]);
}

void strokeClosed(Triangles& out, std::vector<Point> outline, double width) {
    const std::vector<Point> ring = withoutRepeats(std::move(outline));
    if (ring.size() < 2 || width <= 0) return;
    const double half = width / 2;
    const std::size_t n = ring.size();
    std::vector<Point> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = ring[(i + n - 1) % n], here = ring[i], next = ring[(i + 1) % n];
        const Point d0 = (here - prev) * (1 / length(here - prev));
        const Point d1 = (next - here) * (1 / length(next - here));
        const Point n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
        Point m = n0 + n1;
        double along = length(m);
        // A corner that folds right back has no mitre; use the edge's own normal.
        if (along < 1e-6) m = n0, along = 1;
        m = m * (1 / along);
        const double miter = half / std::max(dot(m, n0), 0.25);  // long spikes are cut at 4 x
        outer[i] = here + m * miter;
        inner[i] = here - m * miter;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        triangle(out, outer[i], outer[j], inner[j]);
        triangle(out, outer[i], inner[j], inner[i]);
    }
}

void strokePath(Triangles& out, const std::vector<Point>& path, double width) {
    if (path.empty() || width <= 0) return;
    const double half = width / 2;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i], b = path[i + 1];
        const double len = length(b - a);
        if (len < 1e-9) continue;
        const Point normal = Point{-(b - a).y, (b - a).x} * (half / len);
        triangle(out, a + normal, b + normal, b - normal);
        triangle(out, a + normal, b - normal, a - normal);
    }
    for (const Point& p : path) disc(out, p, half);
}

double area(const Triangles& triangles) {
    double total = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        total += std::abs(cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i])) / 2;
    return total;
}

} // namespace qv::shapes
