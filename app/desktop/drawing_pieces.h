#pragma once
// How the renderer draws one drawing fast: its primitives cut, in order, into pieces of four kinds.
// A run of opaque shapes is drawn once into a texture and then copied; a plain opaque rectangle is
// filled straight away; words go through the text painter; a shape with see-through colour is
// turned into triangles every time (blended onto what lies under it, as it must be).

#include "engine/drawing.h"

#include <cstddef>
#include <vector>

namespace qv {

struct DrawingPiece {
    enum class Kind { Picture, Fill, Words, SeeThrough };
    Kind kind = Kind::Picture;
    // The primitives [first, last) of the drawing.
    std::size_t first = 0;
    std::size_t last = 0;
    // A Picture's texture, in the drawing's coordinates on whole pixels, with room for every edge
    // the rasteriser may touch (empty for the other kinds).
    int x = 0, y = 0, w = 0, h = 0;
};

std::vector<DrawingPiece> piecesOf(const Drawing& drawing);

} // namespace qv
