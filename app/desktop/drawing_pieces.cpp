#include "app/desktop/drawing_pieces.h"

#include <cmath>

namespace qv {

namespace {

DrawingPiece::Kind kindOf(const Primitive& p) {
    using Kind = DrawingPiece::Kind;
    if (p.shape == Shape::Text) return Kind::Words;
    if (plainOpaqueRect(p)) return Kind::Fill;
    return Kind::Picture;
}

// The primitive's box grown by what a mitred corner can stick out, and a pixel for rounding.
Rect reach(const Primitive& p) {
    const Rect box = boundsOf(Drawing{p}).value_or(Rect{});
    const double out = (p.stroke || p.shape == Shape::Line) ? 2 * p.strokeWidth + 1 : 1;
    return {box.x - out, box.y - out, box.w + 2 * out, box.h + 2 * out};
}

} // namespace

bool plainOpaqueRect(const Primitive& p) {
    return p.shape == Shape::Rect && p.fill && p.fill->a == 255 && !(p.stroke && p.strokeWidth > 0);
}

std::vector<DrawingPiece> piecesOf(const Drawing& drawing) {
    std::vector<DrawingPiece> pieces;
    Rect picture;
    bool open = false;  // the last piece is a Picture still taking shapes
    const auto close = [&] {
        if (!open) return;
        DrawingPiece& piece = pieces.back();
        piece.x = static_cast<int>(std::floor(picture.x));
        piece.y = static_cast<int>(std::floor(picture.y));
        piece.w = static_cast<int>(std::ceil(picture.right())) - piece.x;
        piece.h = static_cast<int>(std::ceil(picture.bottom())) - piece.y;
        open = false;
    };
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        const Primitive& p = drawing[i];
        // A shape without paint (a hit area) draws nothing.
        if (!p.fill && !(p.stroke && p.strokeWidth > 0)) continue;
        const auto kind = kindOf(p);
        if (kind == DrawingPiece::Kind::Picture) {
            const Rect r = reach(p);
            if (open) {
                pieces.back().last = i + 1;
                picture = picture.united(r);
            } else {
                pieces.push_back({kind, i, i + 1});
                picture = r;
                open = true;
            }
            continue;
        }
        close();
        pieces.push_back({kind, i, i + 1});
    }
    close();
    return pieces;
}

} // namespace qv
