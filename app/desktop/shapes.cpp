/*
 * Turns a primitive into a cairo path and paints it with the context's current transform. paint
 * decides whether there is anything to draw, has trace build the path, then fills and strokes that
 * one path. Both colours pass through shaded by way of setColor.
 */
#include "app/desktop/shapes.h"

#include <algorithm>
#include <numbers>

namespace qv::shapes {

namespace {

constexpr double kPi = std::numbers::pi;
// A mitred corner sharper than this (mitre length over line width) is bevelled.
constexpr double kMiterLimit = 4;

void roundRect(cairo_t* cr, const Rect& box, double radius) {
    // At most half the shorter side, so opposite corners cannot overlap: a 40 by 10 box with
    // radius 8 gets 5.
    const double r = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        return;
    }
    // Without a new sub-path, the first arc would be joined by a line to any current point. The
    // straight edges come from cairo joining each arc to the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, const Rect& box) {
    // A zero width or height would give a scale that cannot be inverted, which puts the cairo
    // context into an error state.
    if (box.empty()) return;
    // A unit circle under a scaled transform; the path is kept in device space, so the stroke
    // that follows is not stretched with it.
    cairo_save(cr);
    cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
    cairo_scale(cr, box.w / 2, box.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

} // namespace

Color shaded(Color c, std::uint8_t shade) {
    if (shade == 255) return c;
    // The product is worked out as an int and the division rounds down: 200 at shade 185 gives
    // 37000 / 255 = 145.
    const auto scale = [shade](std::uint8_t v) { return static_cast<std::uint8_t>(v * shade / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

void setColor(cairo_t* cr, Color c, std::uint8_t shade) {
    const Color s = shaded(c, shade);
    cairo_set_source_rgba(cr, s.r / 255.0, s.g / 255.0, s.b / 255.0, s.a / 255.0);
}

void trace(cairo_t* cr, const Primitive& p) {
    cairo_new_path(cr);
    switch (p.shape) {
    case Shape::Rect:
        if (!p.box.empty()) cairo_rectangle(cr, p.box.x, p.box.y, p.box.w, p.box.h);
        break;
    case Shape::RoundRect:
        if (!p.box.empty()) roundRect(cr, p.box, p.radius);
        break;
    case Shape::Ellipse: ellipse(cr, p.box); break;
    case Shape::Polygon:
    case Shape::Line:
        // With no current point, the first cairo_line_to acts as a move.
        for (const Point& q : p.points) cairo_line_to(cr, q.x, q.y);
        // One point of a line is a dot: a segment of no length, drawn by its round ends.
        if (p.shape == Shape::Line && p.points.size() == 1) cairo_line_to(cr, p.points[0].x, p.points[0].y);
        if (p.shape == Shape::Polygon) {
            if (p.points.size() < 3) cairo_new_path(cr);
            else cairo_close_path(cr);
        }
        break;
    case Shape::Text: break;
    }
}

void paint(cairo_t* cr, const Primitive& p, std::uint8_t shade) {
    if (p.shape == Shape::Text) return;
    const bool line = p.shape == Shape::Line;
    const bool stroked = p.stroke && p.strokeWidth > 0;
    // A line has no inside, so a fill alone does not make it visible.
    if (!stroked && (line || !p.fill)) return;
    trace(cr, p);
    if (p.fill && !line) {
        setColor(cr, *p.fill, shade);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // cairo_fill would clear the path that the stroke still needs. The stroke comes second, so
        // its inner half lies over the fill.
        if (stroked) cairo_fill_preserve(cr);
        else cairo_fill(cr);
    }
    if (stroked) {
        setColor(cr, *p.stroke, shade);
        cairo_set_line_width(cr, p.strokeWidth);
        cairo_set_line_cap(cr, line ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, line ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        // At 4, corners narrower than about 29 degrees are bevelled.
        cairo_set_miter_limit(cr, kMiterLimit);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

} // namespace qv::shapes
