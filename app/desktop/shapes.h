#pragma once
// The drawing primitives as cairo paths, filled and stroked anti-aliased. Coordinates are the
// drawing's own: the caller sets cairo's transform (where the clip stands, and the window's scale).

#include "engine/drawing.h"

#include <cairo.h>

#include <cstdint>

namespace qv::shapes {

// A colour scaled by `shade` (of 255), its alpha kept: a pressed button's colours.
Color shaded(Color c, std::uint8_t shade);

// Makes `c`, scaled by `shade`, cairo's source.
void setColor(cairo_t* cr, Color c, std::uint8_t shade = 255);

// Fills and strokes one primitive (not words: those are the text painter's) in its colours scaled
// by `shade`. Lines get round ends and joins; outlines are centred on the shape's edge with mitred
// corners. A primitive without paint draws nothing.
void paint(cairo_t* cr, const Primitive& p, std::uint8_t shade = 255);

// The path alone: the outline of a Rect, RoundRect, Ellipse or Polygon, the open path of a Line.
void trace(cairo_t* cr, const Primitive& p);

} // namespace qv::shapes
