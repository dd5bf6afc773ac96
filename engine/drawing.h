#pragma once
// What a clip looks like on one frame: a short list of shapes in the clip's own coordinates.
// The engine needs only their bounds (hit tests, overlap); the renderer draws them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Overlap needs positive area: boxes that only touch do not overlap.
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Rect united(const Rect& o) const;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

enum class Shape { Rect, RoundRect, Ellipse, Polygon, Line, Text };

enum class Align { Left, Center, Right };

struct Primitive {
    Shape shape = Shape::Rect;
    // Rect, RoundRect, Ellipse and Text use the box; Polygon and Line use the points.
    Rect box;
    std::vector<Point> points;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 0;
    double radius = 0;           // RoundRect corner radius
    std::string text;            // Text
    double fontSize = 16;        // Text
    Align align = Align::Center; // Text, within its box
};

using Drawing = std::vector<Primitive>;

// The axis-aligned bounds of every primitive (line and outline widths included).
std::optional<Rect> boundsOf(const Drawing& drawing);

// Small constructors so drawing tables read as pictures.
namespace draw {
Primitive rect(Rect box, Color fill);
Primitive roundRect(Rect box, double radius, Color fill, std::optional<Color> stroke = {}, double strokeWidth = 0);
Primitive ellipse(Rect box, Color fill, std::optional<Color> stroke = {}, double strokeWidth = 0);
Primitive polygon(std::vector<Point> points, Color fill);
Primitive line(std::vector<Point> points, Color stroke, double width);
Primitive text(Rect box, std::string text, double fontSize, Color color, Align align = Align::Center);
} // namespace draw

} // namespace qv
