#pragma once
// What the child traces with: the grey guide of a glyph with its stroke order, the bright stroke drawn
// as far as the child has come, the arrows to reach one after the other, and the pencil. The arrows'
// and the pencil tip's hit boxes are these drawings' own boxes.

#include "writing/drawings/glyphs.h"
#include "engine/drawing.h"

#include <optional>

namespace qv::art {

// The hit box of a waiting arrow: a ring around its centre, kArrowHitHalf on each side.
inline constexpr double kArrowHitHalf = 20;
// The pencil tip: a lead dot at the pencil's origin, kPenTipHalf on each side.
inline constexpr double kPenTipHalf = 5;

// A tracing page: the glyph in thick grey, small chevrons showing the way along it and a numbered
// start mark on each stroke; with `finished`, a gold star beside it.
Drawing tracingGuide(char glyph, bool finished);
// The stroke as drawn after `reached` arrows, in the set's colour (nothing before the first).
Drawing tracingProgress(char glyph, int reached);

// The radius of a waiting arrow's pulsing halo.
inline constexpr double kArrowGlowRadius = 20;

// A waiting arrow: a plain disc (the pen's place, it carries no number) with a head inside pointing
// the way to go (a round heart for a dot). `glow` draws the halo of its pulse.
Drawing arrowFace(std::optional<Point> heading, bool glow);
Drawing arrowHitBox();

// The pencil, its tip at (0, 0) and its body up to the right; and the tip itself.
Drawing pencil();
Drawing pencilTip();

} // namespace qv::art
