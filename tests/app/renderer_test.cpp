// The renderer on SDL's software renderer (no window needed), and on a window's own surface under
// SDL's display-less video: a small stage of known shapes is drawn and its pixels read back.

#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "app/desktop/shapes.h"
#include "app/desktop/text_painter.h"
#include "engine/clip.h"
#include "engine/runtime.h"
#include "tests/app/driver/offscreen_video.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>

namespace qv {
namespace {

constexpr Color kRed{220, 30, 30, 255};
constexpr Color kGreen{30, 200, 30, 255};
constexpr Color kBlue{30, 30, 220, 255};
constexpr Color kYellow{240, 220, 20, 255};
constexpr Color kInk{0, 0, 0, 255};
constexpr Color kGrey{128, 128, 128, 255};
constexpr Color kPurple{150, 40, 200, 255};

struct Surface {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Surface(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Color at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), 255};
    }
    int count(const Rect& box, Color c) const {
        int n = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x)
                if (same(at(x, y), c)) ++n;
        return n;
    }
    static bool same(Color a, Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    }
};

::testing::AssertionResult is(Color got, Color want) {
    if (Surface::same(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << " where " << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << " was drawn";
}

class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        library.define("Box", 1).drawingAll({draw::rect({0, 0, 50, 50}, kRed)});
        library.define("Inner", 1).drawingAll({draw::rect({0, 0, 40, 40}, kGreen)});
        library.define("Holder", 1).place({"Inner", "inner", 1, 1, 5, 5, 0});
        library.define("TwoFrames", 2)
            .drawing(1, {draw::rect({0, 0, 40, 40}, kBlue)})
            .drawing(2, {draw::rect({0, 0, 40, 40}, kYellow)});
        // A U-shaped polygon: its gap must stay empty.
        library.define("Cup", 1).drawingAll(
            {draw::polygon({{0, 0}, {20, 0}, {20, 60}, {60, 60}, {60, 0}, {80, 0}, {80, 80}, {0, 80}}, kBlue)});
        library.define("Stroke", 1).drawingAll({draw::line({{0, 0}, {200, 0}}, kInk, 10)});
        library.define("Framed", 1).drawingAll({draw::roundRect({0, 0, 100, 60}, 10, kYellow, kBlue, 6)});
        library.define("Label", 1).textField({{0, 0, 200, 40}, 30, kInk, Align::Left}, "Hello");
        // A button: a round key with a word on it, a see-through ring over it, and a badge of its own.
        library.define("Badge", 1).drawingAll({draw::ellipse({0, 0, 20, 20}, kPurple)});
        library.define("Key", 1)
            .drawingAll({draw::roundRect({0, 0, 80, 60}, 12, kYellow, kBlue, 4),
                         draw::text({0, 0, 80, 60}, "Go", 30, kInk),
                         draw::ellipse({20, 10, 40, 40}, {255, 255, 255, 120})})
            .place({"Badge", "badge", 1, 1, 56, 6, 0});
        library.define("Root", 1)
            .drawingAll({draw::rect({0, 0, kStageWidth, kStageHeight}, kGrey)})
            .place({"Box", "box", 1, 1, 10, 10, 0})
            .place({"Holder", "holder", 1, 1, 100, 10, 0})
            .place({"TwoFrames", "two", 1, 1, 200, 10, 0})
            .place({"Cup", "cup", 1, 1, 300, 10, 0})
            .place({"Stroke", "stroke", 1, 1, 420, 40, 0})
            .place({"Framed", "framed", 1, 1, 10, 200, 0})
            .place({"Label", "label", 1, 1, 200, 200, 0})
            .place({"Key", "key", 1, 1, 400, 300, 0})
            .place({"Box", "other", 1, 1, 600, 300, 0})
            .action(1, [](Clip& root) {
                root.stop();
                root.child("key").bind("go", [](Clip&) {});
                root.child("other").bind("other", [](Clip&) {});
                root.child("holder").setVisible(false);
                root.child("two").gotoAndStop(2);
            });
        runtime.start();
    }

    void draw(Surface& s, const std::vector<DesktopNetwork::Tile>& tiles = {}, DrawingWay way = DrawingWay::Cached) {
        Renderer renderer(s.renderer, *font, way);
        renderer.drawStage(runtime, tiles);
        renderer.present();
    }

    std::optional<std::string> font = findAppFont();
    Library library;
    Runtime runtime{library, "Root"};
};

TEST_F(RendererTest, EachShownClipIsDrawnAtItsPlaceOnItsCurrentFrame) {
    ASSERT_TRUE(font) << kMissingFontMessage;
    Surface s(800, 480);
    draw(s);
    EXPECT_TRUE(is(s.at(5, 5), kGrey));    // the root's own drawing
    EXPECT_TRUE(is(s.at(12, 12), kRed));   // a child at its place
    EXPECT_TRUE(is(s.at(59, 59), kRed));
    EXPECT_TRUE(is(s.at(61, 61), kGrey));
    EXPECT_TRUE(is(s.at(220, 30), kYellow));  // the frame it stands on, not its first
    EXPECT_EQ(s.count({0, 0, 800, 480}, kBlue) > 0, true);
}

TEST_F(RendererTest, AHiddenClipHidesEverythingItHolds) {
    ASSERT_TRUE(font);
    Surface s(800, 480);
    draw(s);
    EXPECT_EQ(s.count({0, 0, 800, 480}, kGreen), 0);
    runtime.root().child("holder").setVisible(true);
    draw(s);
    EXPECT_TRUE(is(s.at(120, 30), kGreen));
}

TEST_F(RendererTest, ConcavePolygonsLinesAndOutlinesKeepTheirShapes) {
    ASSERT_TRUE(font);
    Surface s(800, 480);
    draw(s);
    // The cup at (300, 10): walls and base filled, the gap between the walls left empty.
    EXPECT_TRUE(is(s.at(310, 40), kBlue));
    EXPECT_TRUE(is(s.at(370, 40), kBlue));
    EXPECT_TRUE(is(s.at(340, 80), kBlue));
    EXPECT_TRUE(is(s.at(340, 40), kGrey));
    // The line along y = 40 from x 420, 10 wide.
    EXPECT_TRUE(is(s.at(500, 40), kInk));
    EXPECT_TRUE(is(s.at(500, 44), kInk));
    EXPECT_TRUE(is(s.at(500, 47), kGrey));
    // The framed round box at (10, 200): outline across its edge, fill inside, corners cut.
    EXPECT_TRUE(is(s.at(60, 200), kBlue));
    EXPECT_TRUE(is(s.at(60, 230), kYellow));
    EXPECT_TRUE(is(s.at(8, 198), kGrey));
}

TEST_F(RendererTest, TextFieldsShowTheirTextInTheirBox) {
    ASSERT_TRUE(font);
    Surface s(800, 480);
    draw(s);
    const int inked = s.count({200, 200, 200, 40}, kInk);
    EXPECT_GT(inked, 100);
    EXPECT_EQ(s.count({200, 240, 200, 40}, kInk), 0);
    // Left-aligned: the ink starts near the box's left edge.
    EXPECT_GT(s.count({200, 200, 30, 40}, kInk), 10);

    runtime.root().child("label").setText("");
    draw(s);
    EXPECT_EQ(s.count({200, 200, 200, 40}, kInk), 0);
}

// The font stays open while the app runs: a program it starts (the system browser) must not get
// the descriptor.
TEST_F(RendererTest, TheFontIsHeldThroughADescriptorThatNoStartedProgramInherits) {
    ASSERT_TRUE(font);
    Surface s(800, 480);
    Renderer renderer(s.renderer, *font, DrawingWay::Cached);
    renderer.drawStage(runtime, {});
    int held = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(entry.path(), ec);
        if (ec || !std::filesystem::equivalent(target, *font, ec) || ec) continue;
        ++held;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd << " of " << *font;
    }
    EXPECT_GE(held, 1) << "the font was drawn with, so it is open";
}

TEST_F(RendererTest, ShownBannerTilesAreDrawnOnTopAndHiddenOnesNot) {
    ASSERT_TRUE(font);
    Surface s(800, 480);
    draw(s, {{{318, 398, 480, 80}, "Our games", true, true}, {{0, 300, 200, 80}, "Hidden", false, true}});
    EXPECT_TRUE(is(s.at(330, 470), kBannerTileFill));
    EXPECT_GT(s.count({318, 398, 480, 80}, kBannerTileInk), 50);  // the title
    EXPECT_TRUE(is(s.at(100, 340), kGrey));
}

TEST_F(RendererTest, TheStageIsScaledIntoTheWindowBetweenBlackBars) {
    ASSERT_TRUE(font);
    Surface s(1000, 480);
    draw(s);
    EXPECT_TRUE(is(s.at(50, 240), {0, 0, 0, 255}));
    EXPECT_TRUE(is(s.at(950, 240), {0, 0, 0, 255}));
    EXPECT_TRUE(is(s.at(105, 5), kGrey));
    EXPECT_TRUE(is(s.at(135, 35), kRed));  // the red box, 100 to the right

    Surface big(1600, 960);
    draw(big);
    EXPECT_TRUE(is(big.at(40, 40), kRed));      // (20, 20) on the stage, doubled
    EXPECT_TRUE(is(big.at(130, 130), kGrey));   // (65, 65)
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// The pixels of the key's box that differ from the first picture's.
int changedInKey(const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 296; y < 366; ++y)
        for (int x = 396; x < 486; ++x)
            if (!Surface::same(a.at(x, y), b.at(x, y))) ++n;
    return n;
}

TEST_F(RendererTest, AButtonUnderAHeldPointerDrawsDarkerUntilThePointerLeavesOrLetsGo) {
    ASSERT_TRUE(font);
    for (const DrawingWay way : {DrawingWay::Cached, DrawingWay::Direct}) {
        SCOPED_TRACE(way == DrawingWay::Cached ? "cached" : "direct");
        Surface resting(800, 480), held(800, 480), away(800, 480), back(800, 480), released(800, 480);
        draw(resting, {}, way);
        runtime.press(440, 330);
        draw(held, {}, way);
        // Every part of it darker: the face, the word and the see-through ring alike.
        EXPECT_GT(changedInKey(resting, held), 3000);
        const Color face = held.at(410, 330), was = resting.at(410, 330);
        EXPECT_LT(face.r + face.g + face.b, was.r + was.g + was.b - 60);
        // What the key holds darkens with it.
        EXPECT_TRUE(is(resting.at(466, 316), kPurple));
        EXPECT_TRUE(is(held.at(466, 316), shapes::shaded(kPurple, kPressedShade)));
        EXPECT_TRUE(is(held.at(30, 30), kRed));  // nothing else changes
        EXPECT_EQ(held.count({0, 0, 800, 290}, kGrey), resting.count({0, 0, 800, 290}, kGrey));

        runtime.move(200, 100);  // off the key, still held
        draw(away, {}, way);
        EXPECT_EQ(changedInKey(resting, away), 0);
        runtime.move(430, 320);  // back over it
        draw(back, {}, way);
        EXPECT_EQ(changedInKey(held, back), 0);
        runtime.release(430, 320);
        draw(released, {}, way);
        EXPECT_EQ(changedInKey(resting, released), 0);

        // A press that starts on another button never darkens this one.
        runtime.press(620, 320);
        runtime.move(440, 330);
        Surface slid(800, 480);
        draw(slid, {}, way);
        EXPECT_EQ(changedInKey(resting, slid), 0);
        runtime.release(440, 330);
    }
}

} // namespace
} // namespace qv

namespace qv {
namespace {

int differing(const SDL_Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const auto* row = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
            const Color c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                          static_cast<std::uint8_t>(p), 255};
            const Color d = b.at(x, y);
            if (c.r != d.r || c.g != d.g || c.b != d.b) ++n;
        }
    return n;
}

TEST_F(RendererTest, AtTwiceTheSizeEdgesStaySharpAndWordsAreRenderedLarger) {
    ASSERT_TRUE(font);
    Surface one(800, 480), two(1600, 960);
    draw(one);
    draw(two);
    // The red box from 10 to 60 lands on pixels 20 to 120, its edge a clean step (a stretched stage
    // would blend the pixels on either side).
    EXPECT_TRUE(is(two.at(19, 60), kGrey));
    EXPECT_TRUE(is(two.at(20, 60), kRed));
    EXPECT_TRUE(is(two.at(119, 60), kRed));
    EXPECT_TRUE(is(two.at(120, 60), kGrey));
    // The label's word, rendered at twice the size: about four times the ink, in the ink's colour.
    const int small = one.count({200, 200, 200, 40}, kInk), large = two.count({400, 400, 400, 80}, kInk);
    EXPECT_GT(large, 3 * small);
    EXPECT_LT(large, 5 * small);
}

TEST_F(RendererTest, AWindowsOwnSurfaceShowsWhatARendererShowsAtEverySizeItTakes) {
    ASSERT_TRUE(font);
    if (!test::offscreenVideo()) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("stage", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // One renderer through every size: at each new scale its pictures and words are made anew.
        Renderer onWindow(window, nullptr, *font);
        for (const Size size : {Size{800, 480}, Size{1600, 960}, Size{1000, 480}, Size{1920, 1080}, Size{800, 480}}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
            SDL_SetWindowSize(window, size.w, size.h);
            onWindow.drawStage(runtime, {});
            onWindow.present();
            const SDL_Surface* screen = SDL_GetWindowSurface(window);
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(screen->w, size.w);
            Surface reference(size.w, size.h);
            draw(reference);
            EXPECT_EQ(differing(*screen, reference), 0);
            EXPECT_GT(onWindow.pictures().size(), 0u);
            const Letterbox box = onWindow.box();
            if (box.x() > 0) {
                EXPECT_TRUE(is(reference.at(box.x() / 2, size.h / 2), {0, 0, 0, 255}));
            }
        }
    }
    SDL_DestroyWindow(window);
}

} // namespace
} // namespace qv
