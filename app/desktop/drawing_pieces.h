#pragma once
// How the renderer draws one drawing fast: its primitives cut, in order, into pieces of three kinds.
// A run of shapes, opaque or see-through, is drawn once into a picture and then blended as it is
// (blending the run's picture is blending its shapes one after another); a plain opaque rectangle
// is filled straight away; words come from the text painter's own pictures.

#include "engine/drawing.h"

#include <cstddef>
#include <vector>

namespace qv {

struct DrawingPiece {
    enum class Kind { Picture, Fill, Words };
    Kind kind = Kind::Picture;
    // The primitives [first, last) of the drawing.
    std::size_t first = 0;
    std::size_t last = 0;
    // A Picture's box, in the drawing's coordinates on whole units, with room for every edge the
    // shapes may touch (empty for the other kinds).
    int x = 0, y = 0, w = 0, h = 0;
};

std::vector<DrawingPiece> piecesOf(const Drawing& drawing);

// A rectangle filled with an opaque colour and no outline: filled straight away, and it hides what
// lies under it.
bool plainOpaqueRect(const Primitive& p);

} // namespace qv
