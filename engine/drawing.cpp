/*
 * Builds the shapes a picture is made of and measures the space they cover. The functions in draw
 * set the fields their shape needs and leave the rest at the Primitive defaults. boundsOf then
 * measures each shape, from its box or from its points, and joins the results into one rectangle.
 * Shapes without area are left out of that union.
 */
#include "engine/drawing.h"

#include <algorithm>

namespace qv {

Rect Rect::united(const Rect& o) const {
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

namespace {

Rect boundsOfPrimitive(const Primitive& p) {
    Rect box = p.box;
    if (p.shape == Shape::Polygon || p.shape == Shape::Line) {
        if (p.points.empty()) return {};
        double l = p.points[0].x, t = p.points[0].y, r = l, b = t;
        for (const Point& q : p.points) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            r = std::max(r, q.x);
            b = std::max(b, q.y);
        }
        box = {l, t, r - l, b - t};
    }
    // An outline or line reaches half its width past the geometry on each side. A level line from
    // (0,10) to (20,10) of width 4 starts as {0,10,20,0} and becomes {-2,8,24,4}; without this it
    // would have no height and boundsOf would drop it.
    const double half = (p.stroke || p.shape == Shape::Line) ? p.strokeWidth / 2 : 0;
    return {box.x - half, box.y - half, box.w + 2 * half, box.h + 2 * half};
}

} // namespace

std::optional<Rect> boundsOf(const Drawing& drawing) {
    std::optional<Rect> out;
    for (const Primitive& p : drawing) {
        const Rect r = boundsOfPrimitive(p);
        // An empty rectangle still has a position, often (0,0), and would drag the union towards
        // it.
        if (r.empty()) continue;
        out = out ? out->united(r) : r;
    }
    return out;
}

namespace draw {

Primitive rect(Rect box, Color fill) {
    Primitive p;
    p.shape = Shape::Rect;
    p.box = box;
    p.fill = fill;
    return p;
}

Primitive roundRect(Rect box, double radius, Color fill, std::optional<Color> stroke, double strokeWidth) {
    Primitive p;
    p.shape = Shape::RoundRect;
    p.box = box;
    p.radius = radius;
    p.fill = fill;
    p.stroke = stroke;
    p.strokeWidth = strokeWidth;
    return p;
}

Primitive ellipse(Rect box, Color fill, std::optional<Color> stroke, double strokeWidth) {
    Primitive p;
    p.shape = Shape::Ellipse;
    p.box = box;
    p.fill = fill;
    p.stroke = stroke;
    p.strokeWidth = strokeWidth;
    return p;
}

Primitive polygon(std::vector<Point> points, Color fill) {
    Primitive p;
    p.shape = Shape::Polygon;
    p.points = std::move(points);
    p.fill = fill;
    return p;
}

Primitive line(std::vector<Point> points, Color stroke, double width) {
    Primitive p;
    p.shape = Shape::Line;
    p.points = std::move(points);
    p.stroke = stroke;
    p.strokeWidth = width;
    return p;
}

Primitive text(Rect box, std::string text, double fontSize, Color color, Align align) {
    Primitive p;
    p.shape = Shape::Text;
    p.box = box;
    p.text = std::move(text);
    p.fontSize = fontSize;
    p.fill = color;
    p.align = align;
    return p;
}

} // namespace draw
} // namespace qv
