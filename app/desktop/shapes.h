#pragma once
// Turning the drawing primitives into triangles for the renderer. Pure geometry, in the drawing's own
// coordinates: every three points of a Triangles list are one triangle.

#include "engine/drawing.h"

#include <vector>

namespace qv::shapes {

using Triangles = std::vector<Point>;

// Outlines of the round shapes, as closed point lists (the last point is not repeated).
std::vector<Point> roundRectOutline(const Rect& box, double radius);
std::vector<Point> ellipseOutline(const Rect& box);

void fillRect(Triangles& out, const Rect& box);
// A convex outline (the round shapes): a fan from its first point.
void fillConvex(Triangles& out, const std::vector<Point>& outline);
// Any simple polygon, convex or not, in either winding (ear clipping). A self-crossing one still
// gives triangles near its outline rather than nothing.
void fillPolygon(Triangles& out, std::vector<Point> outline);
// A band of `width` centred on a closed outline, with mitred corners.
void strokeClosed(Triangles& out, std::vector<Point> outline, double width);
// A band of `width` along an open path, with round ends and joins; one point makes a dot.
void strokePath(Triangles& out, const std::vector<Point>& path, double width);

// The area the triangles cover, counting overlaps twice (for checks).
double area(const Triangles& triangles);

} // namespace qv::shapes
