// The kept pictures' budget and its rule: every picture drawn in the frame under way stays, however
// many bytes they take (the frame still paints from them); after it, the least recently drawn go
// first, until the rest fit.

#include "app/desktop/picture_cache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace qv {
namespace {

// 64 x 64 pixels of four bytes: 16 KiB a picture.
constexpr std::size_t kPictureBytes = 64 * 64 * 4;

SDL_Surface* picture() { return SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888); }

const int kDrawings[8] = {};
const void* drawing(int i) { return &kDrawings[i]; }

// The kept picture is whole: a freed one would fail here (and under the address sanitizer).
bool intact(SDL_Surface* p) {
    return p && p->w == 64 && p->h == 64 && p->pitch == 64 * 4 && p->pixels;
}

TEST(PictureCacheTest, PicturesOfTheFrameUnderWayAllStayPastTheBudget) {
    PictureCache cache(3 * kPictureBytes);
    cache.nextFrame();
    std::vector<SDL_Surface*> kept;
    for (int i = 0; i < 6; ++i) {
        kept.push_back(picture());
        cache.keep(drawing(i), 0, kept.back());
    }
    // Twice the budget, all drawn in this frame: none may go.
    EXPECT_EQ(cache.size(), 6u);
    EXPECT_EQ(cache.bytes(), 6 * kPictureBytes);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cache.find(drawing(i), 0), kept[i]) << i;
        EXPECT_TRUE(intact(kept[i])) << i;
    }
}

TEST(PictureCacheTest, AfterTheFrameTheLeastRecentlyDrawnGoFirst) {
    PictureCache cache(4 * kPictureBytes);
    // Pictures 0 to 3, one a frame.
    for (int i = 0; i < 4; ++i) {
        cache.nextFrame();
        cache.keep(drawing(i), 0, picture());
    }
    // Then 0 and 2 drawn again: 1 is now the oldest, then 3.
    cache.nextFrame();
    ASSERT_NE(cache.find(drawing(0), 0), nullptr);
    ASSERT_NE(cache.find(drawing(2), 0), nullptr);
    cache.nextFrame();
    cache.keep(drawing(4), 0, picture());  // past the budget: trimmed to three quarters of it
    EXPECT_EQ(cache.find(drawing(1), 0), nullptr);
    EXPECT_EQ(cache.find(drawing(3), 0), nullptr);
    for (const int stays : {0, 2, 4}) EXPECT_TRUE(intact(cache.find(drawing(stays), 0))) << stays;
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * kPictureBytes);
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST(PictureCacheTest, APictureKeptAgainForItsPieceReplacesTheOld) {
    PictureCache cache(4 * kPictureBytes);
    cache.keep(drawing(0), 1, picture());
    SDL_Surface* again = picture();
    cache.keep(drawing(0), 1, again);
    cache.keep(drawing(0), 2, picture());  // another piece of the same drawing is its own
    EXPECT_EQ(cache.find(drawing(0), 1), again);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    cache.clear();
    EXPECT_EQ(cache.find(drawing(0), 1), nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST(PictureCacheTest, APictureKeptWithItsOpaqueMiddleCountsAndHandsBackBoth) {
    PictureCache cache(4 * kPictureBytes);
    SDL_Surface* rim = picture();
    SDL_Surface* middle = picture();
    cache.keep(drawing(0), 0, rim, {middle, {8, 4}});
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    PictureCore core;
    EXPECT_EQ(cache.find(drawing(0), 0, &core), rim);
    EXPECT_EQ(core.surface, middle);
    EXPECT_EQ(core.at.x, 8);
    EXPECT_EQ(core.at.y, 4);
    EXPECT_TRUE(intact(middle));
    // A picture without one hands back no middle; both go with their entry (the sanitizer checks).
    cache.keep(drawing(1), 0, picture());
    EXPECT_NE(cache.find(drawing(1), 0, &core), nullptr);
    EXPECT_EQ(core.surface, nullptr);
    cache.keep(drawing(0), 0, picture());
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

} // namespace
} // namespace qv
