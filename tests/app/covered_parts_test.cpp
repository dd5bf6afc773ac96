// What a frame leaves out under opaque paint: the parts still seen never overlap, stay inside the
// paint, and together with the covers make up all of it; the opaque middle found in a picture is
// opaque and as big as it can be.

#include "app/desktop/covered_parts.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace qv {
namespace {

constexpr int kSide = 200;

// One paint `box` and the covers laid over it; `everythingCovered` says whether no part at all
// should be left.
struct Layout {
    std::string name;
    SDL_Rect box;
    std::vector<SDL_Rect> covers;
    bool everythingCovered;
};

// The right and bottom edges are outside, so boxes that abut, such as x 0 to 49 and x 50 to 99,
// share no pixel.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

class SeenParts : public testing::TestWithParam<Layout> {};

// Checks the parts pixel by pixel rather than against a fixed list, so any way of cutting the
// paint up passes as long as the rules hold.
TEST_P(SeenParts, AreDisjointInsideThePaintAndLeaveOutOnlyCoveredPixels) {
    const Layout& l = GetParam();
    CoveredParts covered;
    for (const SDL_Rect& c : l.covers) covered.cover(c);
    // The box put in first stands for earlier contents: the returned count must leave it out, and
    // the pixel loop skips it by starting at 1.
    std::vector<SDL_Rect> parts{{-5, -5, 1, 1}};  // parts are appended after what is there
    const std::size_t n = covered.seenParts(l.box, parts);
    ASSERT_EQ(parts.size(), n + 1);
    EXPECT_EQ(n == 0, l.everythingCovered);
    for (int y = -10; y < kSide + 10; ++y)
        for (int x = -10; x < kSide + 10; ++x) {
            int holders = 0;
            for (std::size_t k = 1; k < parts.size(); ++k) holders += inside(parts[k], x, y);
            ASSERT_LE(holders, 1) << "parts overlap at " << x << "," << y;
            if (!inside(l.box, x, y)) {
                ASSERT_EQ(holders, 0) << "a part outside the paint at " << x << "," << y;
                continue;
            }
            // A pixel left out must be under a cover big enough to be kept.
            bool underKept = false;
            for (const SDL_Rect& c : l.covers)
                underKept |= c.w * c.h >= CoveredParts::kSmallestCover && inside(c, x, y);
            // This goes one way only: a pixel under a large enough cover may be left out or still
            // be painted, since a cover may be dropped when there are too many.
            if (!underKept) {
                ASSERT_EQ(holders, 1) << "a pixel no cover holds is left out at " << x << "," << y;
            }
        }
}

// Lays count × count square covers from (5, 5). A step above the side leaves gaps: side 34 and
// step 38 give 4 px. A step below it overlaps them: side 32 and step 24 give 8 px, and the eighth
// ends at 205, past the 200 px paint.
std::vector<SDL_Rect> grid(int count, int side, int step) {
    std::vector<SDL_Rect> covers;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) covers.push_back({5 + i * step, 5 + j * step, side, side});
    return covers;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SeenParts,
    testing::Values(Layout{"NoCover", {10, 10, 100, 80}, {}, false},
                    Layout{"CoveredWhole", {10, 10, 100, 80}, {{0, 0, 150, 150}}, true},
                    Layout{"CoveredByTwoHalves", {0, 0, 100, 100}, {{0, 0, 50, 100}, {50, 0, 50, 100}}, true},
                    Layout{"AHoleInTheMiddle", {0, 0, 120, 120}, {{40, 40, 40, 40}}, false},
                    Layout{"OverlappingCovers", {0, 0, 150, 150}, {{20, 20, 80, 60}, {60, 40, 80, 80}}, false},
                    Layout{"ACoverBeside", {0, 0, 50, 50}, {{60, 0, 50, 50}}, false},
                    Layout{"TooSmallToKeep", {0, 0, 100, 100}, {{10, 10, 20, 20}}, false},
                    Layout{"AGridOfKeys", {0, 0, kSide, kSide}, grid(5, 34, 38), false},
                    Layout{"MoreCoversThanKept", {0, 0, kSide, kSide}, grid(8, 32, 24), false}),
    [](const testing::TestParamInfo<Layout>& layout) { return layout.param.name; });

// A surface of straight alpha with `opaque` filled, the rest see-through or clear.
SDL_Surface* pictureWith(int w, int h, const std::vector<SDL_Rect>& opaque, Uint32 elsewhere) {
    // The caller frees the surface. Filling writes the colour as it is, without blending, so
    // overlapping boxes stay fully opaque.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, elsewhere);
    for (SDL_Rect r : opaque) SDL_FillRect(s, &r, 0xff336699);
    return s;
}

TEST(LargestOpaqueBox, IsTheBiggestBoxOfOpaquePixels) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> opaque;
        Uint32 elsewhere;
        SDL_Rect expected;
    };
    // Area decides. The first card's full-height box has 52 × 40 = 2080 pixels against 60 × 32 =
    // 1920 for the full-width one; the wide card's has only 44 × 40 = 1760, so the full-width one
    // wins. Beside the gap, 30 × 40 beats 29 × 40.
    const Case cases[] = {
        {"nothing opaque", {}, 0x80336699, {0, 0, 0, 0}},
        {"all of it", {{0, 0, 60, 40}}, 0, {0, 0, 60, 40}},
        {"a card with soft corners", {{4, 0, 52, 40}, {0, 4, 60, 32}}, 0x40ffffff, {4, 0, 52, 40}},
        {"a wide card with soft corners", {{8, 0, 44, 40}, {0, 4, 60, 32}}, 0x40ffffff, {0, 4, 60, 32}},
        {"the bigger of two", {{0, 0, 10, 40}, {20, 5, 30, 30}}, 0, {20, 5, 30, 30}},
        {"a one-pixel gap splits it", {{0, 0, 29, 40}, {30, 0, 30, 40}}, 0, {30, 0, 30, 40}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = pictureWith(60, 40, c.opaque, c.elsewhere);
        const SDL_Rect got = largestOpaqueBox(*s);
        // With no opaque pixel only the zero size counts, and the position may be anything.
        EXPECT_TRUE(got.w == c.expected.w && got.h == c.expected.h && (got.w == 0 || (got.x == c.expected.x && got.y == c.expected.y)))
            << c.name << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
        SDL_FreeSurface(s);
    }
}

} // namespace
} // namespace qv
