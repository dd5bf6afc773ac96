// Cutting a drawing into pieces: runs of shapes, opaque or see-through, become one kept picture, with
// room for every edge; plain opaque rectangles and words stand alone, in the drawing's order.

#include "app/desktop/drawing_pieces.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Kind = DrawingPiece::Kind;

constexpr Color kInk{10, 20, 30, 255};
constexpr Color kGlass{255, 255, 255, 120};

std::vector<std::pair<Kind, std::size_t>> kindsOf(const Drawing& d) {
    std::vector<std::pair<Kind, std::size_t>> out;
    for (const auto& p : piecesOf(d)) out.push_back({p.kind, p.last - p.first});
    return out;
}

TEST(DrawingPiecesTest, EachKindStandsWhereTheDrawingHasIt) {
    struct Case {
        const char* what;
        Drawing drawing;
        std::vector<std::pair<Kind, std::size_t>> pieces;  // kind and how many primitives
    };
    const std::vector<Case> cases{
        {"a plain rectangle is filled", {draw::rect({0, 0, 10, 10}, kInk)}, {{Kind::Fill, 1}}},
        {"opaque shapes in a row make one picture",
         {draw::ellipse({0, 0, 10, 10}, kInk), draw::polygon({{0, 0}, {5, 9}, {9, 0}}, kInk),
          draw::line({{0, 0}, {20, 20}}, kInk, 3)},
         {{Kind::Picture, 3}}},
        {"words and a rectangle cut the run",
         {draw::ellipse({0, 0, 10, 10}, kInk), draw::text({0, 0, 50, 20}, "a", 12, kInk),
          draw::roundRect({0, 0, 10, 10}, 2, kInk), draw::rect({0, 0, 4, 4}, kInk), draw::ellipse({0, 0, 3, 3}, kInk)},
         {{Kind::Picture, 1}, {Kind::Words, 1}, {Kind::Picture, 1}, {Kind::Fill, 1}, {Kind::Picture, 1}}},
        {"see-through paint joins the run, a see-through rectangle too",
         {draw::ellipse({0, 0, 10, 10}, kGlass), draw::roundRect({0, 0, 10, 10}, 2, kInk, kGlass, 2),
          draw::rect({0, 0, 10, 10}, kGlass), draw::ellipse({0, 0, 3, 3}, kInk)},
         {{Kind::Picture, 4}}},
        {"an outlined rectangle is a picture", {draw::roundRect({0, 0, 10, 10}, 0, kInk, kInk, 2)}, {{Kind::Picture, 1}}},
        {"a shape without paint draws nothing", {Primitive{}, draw::ellipse({0, 0, 3, 3}, kInk), Primitive{}},
         {{Kind::Picture, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(kindsOf(c.drawing), c.pieces) << c.what;
}

TEST(DrawingPiecesTest, APictureHoldsEveryPixelItsShapesCanTouch) {
    // A mitred outline sticks out past its half width at a sharp corner; a line's round ends too.
    const Drawing d{draw::polygon({{10.5, 10.5}, {60, 12}, {11, 30}}, kInk), draw::line({{20, 40}, {80.2, 41}}, kInk, 6)};
    const auto pieces = piecesOf(d);
    ASSERT_EQ(pieces.size(), 1u);
    const DrawingPiece& p = pieces.front();
    EXPECT_LE(p.x, 10);
    EXPECT_LE(p.y, 10);
    EXPECT_GE(p.x + p.w, 84);  // 80.2 + 3 for the round end, and a pixel more
    EXPECT_GE(p.y + p.h, 45);
    // Whole pixels, not much more than the shapes need.
    EXPECT_LT(p.w, 100);
    EXPECT_LT(p.h, 60);
}

} // namespace
} // namespace qv
