// Fitting the 800 x 480 stage into windows of every shape, and pointer places back onto the stage.

#include "app/desktop/letterbox.h"
#include "engine/runtime.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct FitCase {
    Size window;
    int x, y, w, h;
};

TEST(LetterboxTest, TheStageKeepsItsShapeCentredBetweenBars) {
    const FitCase cases[] = {
        {{800, 480}, 0, 0, 800, 480},      // its own size
        {{1600, 960}, 0, 0, 1600, 960},    // twice, no bars
        {{1000, 480}, 100, 0, 800, 480},   // too wide: bars left and right
        {{800, 600}, 0, 60, 800, 480},     // too tall: bars above and below
        {{1920, 1080}, 60, 0, 1800, 1080}, // a common full screen
        {{401, 240}, 0, 0, 400, 240},      // rounding never overflows the window
        {{0, 0}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Letterbox box(c.window, kStageWidth, kStageHeight);
        EXPECT_EQ(box.x(), c.x) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(box.y(), c.y) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(box.w(), c.w) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(box.h(), c.h) << c.window.w << "x" << c.window.h;
        EXPECT_LE(box.x() + box.w(), c.window.w);
        EXPECT_LE(box.y() + box.h(), c.window.h);
    }
}

TEST(LetterboxTest, WindowPointsMapOntoTheStageAndBarsFallOutside) {
    const Letterbox wide({1200, 480}, kStageWidth, kStageHeight);  // bars of 200 each side
    EXPECT_DOUBLE_EQ(wide.toStage({200, 0}).x, 0);
    EXPECT_DOUBLE_EQ(wide.toStage({600, 240}).x, 400);
    EXPECT_DOUBLE_EQ(wide.toStage({600, 240}).y, 240);
    EXPECT_LT(wide.toStage({150, 240}).x, 0);
    EXPECT_GE(wide.toStage({1050, 240}).x, kStageWidth);

    const Letterbox doubled({1600, 1060}, kStageWidth, kStageHeight);  // scale 2, bars of 50 top and bottom
    const Point p = doubled.toStage({800, 50 + 300});
    EXPECT_DOUBLE_EQ(p.x, 400);
    EXPECT_DOUBLE_EQ(p.y, 150);
    EXPECT_LT(doubled.toStage({800, 40}).y, 0);
}

TEST(LetterboxTest, TheWindowOpensAtTheStageSizeOrTheLargestOfItsShapeThatFits) {
    EXPECT_EQ(initialWindowSize({1920, 1050}, kStageWidth, kStageHeight).w, 800);
    EXPECT_EQ(initialWindowSize({1920, 1050}, kStageWidth, kStageHeight).h, 480);
    EXPECT_EQ(initialWindowSize({800, 480}, kStageWidth, kStageHeight).w, 800);
    const Size small = initialWindowSize({640, 700}, kStageWidth, kStageHeight);
    EXPECT_EQ(small.w, 640);
    EXPECT_EQ(small.h, 384);
    const Size low = initialWindowSize({1024, 400}, kStageWidth, kStageHeight);
    EXPECT_EQ(low.w, 667);
    EXPECT_EQ(low.h, 400);
}

} // namespace
} // namespace qv
