// SDL events into the runtime: a small stage with one button and listeners that write down what
// reached them, fed with made-up SDL events in windows of several shapes.

#include "app/desktop/input.h"
#include "engine/clip.h"
#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Feeds hand-built SDL events to Input and checks both ends: what a real Runtime's listeners
// receive, and the Outcome returned to the caller. The fixture's stage holds one button, and its
// listeners append short words to `seen`, so one comparison covers both which events arrived and
// in what order. A press is offered to the banner callback before the runtime gets it. Input
// remembers the held press between calls, so the events within a test form a sequence and cannot
// be reordered freely.
class InputTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, but the clips must be defined before
    // runtime.start() puts Root on the stage.
    InputTest() {
        library.define("Button", 1).drawingAll({draw::rect({0, 0, 100, 100}, {200, 0, 0, 255})}).action(1, [this](Clip& c) {
            c.stop();
            c.bind("tap", [this](Clip&) { seen.push_back("click"); });
        });
        library.define("Root", 1)
            .drawingAll({draw::rect({0, 0, kStageWidth, kStageHeight}, {255, 255, 255, 255})})
            .place({"Button", "button", 1, 1, 300, 200, 0})
            .action(1, [this](Clip& root) {
                root.stop();
                root.listen(Listen::PointerDown, "down", [this](Clip& c) { seen.push_back("down " + at(c)); });
                root.listen(Listen::PointerUp, "up", [this](Clip& c) { seen.push_back("up " + at(c)); });
                root.listen(Listen::Activate, "on", [this](Clip&) { seen.push_back("activate"); });
                root.listen(Listen::Deactivate, "off", [this](Clip&) { seen.push_back("deactivate"); });
                root.listen(Listen::KeyDown, "key", [this](Clip& c) {
                    // Any key but Back that got through would leave "other key", so a comparison
                    // of `seen` also catches keys that should have been dropped.
                    seen.push_back(c.runtime().currentKey() == Key::Back ? "back" : "other key");
                });
            });
        runtime.start();
    }

    // Reads the pointer at the moment the listener runs; the cast drops the fraction.
    static std::string at(const Clip& c) {
        const Point p = c.runtime().pointer();
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }

    // SDL_Event is a union, so the fields filled in must be those that belong to the type. `which`
    // tells a real mouse from the one SDL makes up for touches.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }

    // The default window has the stage's own size, so window and stage coordinates are equal
    // unless a test passes another shape.
    Input::Outcome feed(const SDL_Event& e, Size window = {800, 480}) { return input.handle(e, window); }

    std::vector<std::string> seen;
    std::vector<Point> bannerTaps;
    // The banner callback's answer: true keeps the press from the runtime. The tap is recorded
    // either way.
    bool bannerTakes = false;
    Library library;
    Runtime runtime{library, "Root"};
    Input input{runtime, [this](Point p) {
                    bannerTaps.push_back(p);
                    return bannerTakes;
                }};
};

using Seen = std::vector<std::string>;

TEST_F(InputTest, AMouseClickReachesTheButtonThroughTheLetterbox) {
    // 1200 x 480: bars of 200 on each side, scale 1.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 550, 250), {1200, 480});
    // One pixel away from the press but still on the button, which covers 300 to 400 across and
    // 200 to 300 down, so it counts as a click.
    feed(mouse(SDL_MOUSEBUTTONUP, 551, 251), {1200, 480});
    EXPECT_EQ(seen, (Seen{"down 350,250", "up 351,251", "click"}));

    // Twice the size with bars above and below: window (700, 550) is stage (350, 250).
    seen.clear();
    feed(mouse(SDL_MOUSEBUTTONDOWN, 700, 550), {1600, 1060});
    feed(mouse(SDL_MOUSEBUTTONUP, 700, 550), {1600, 1060});
    EXPECT_EQ(seen, (Seen{"down 350,250", "up 350,250", "click"}));
}

TEST_F(InputTest, APressOnABarIsNoPressAndADragOntoABarHoldsAtTheEdge) {
    // x = 100 lies in the left bar (0 to 200). Neither the banner nor the runtime hears of it, and
    // the release has no press to end.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 100, 240), {1200, 480});
    feed(mouse(SDL_MOUSEBUTTONUP, 100, 240), {1200, 480});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(bannerTaps.empty());

    // Window x 250 is stage x 50, so this press starts a hold. The move to 50 would be stage x
    // -150 and is held at 0.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 250, 240), {1200, 480});
    feed(mouse(SDL_MOUSEMOTION, 50, 240), {1200, 480});
    EXPECT_DOUBLE_EQ(runtime.pointer().x, 0);
    // 1190 - 200 = 990 is past the stage's right edge; y needs no holding, as this window has no
    // bars above or below.
    feed(mouse(SDL_MOUSEBUTTONUP, 1190, 470), {1200, 480});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "up 799,470");  // x held at the right edge
}

TEST_F(InputTest, TheMouseMovesThePointerEvenWithNoButtonDown) {
    feed(mouse(SDL_MOUSEMOTION, 123, 45));
    EXPECT_DOUBLE_EQ(runtime.pointer().x, 123);
    EXPECT_DOUBLE_EQ(runtime.pointer().y, 45);
    EXPECT_FALSE(runtime.pointerDown());
}

TEST_F(InputTest, ABannerTileTakesThePressAndItsReleaseFirst) {
    bannerTakes = true;
    feed(mouse(SDL_MOUSEBUTTONDOWN, 350, 250));
    feed(mouse(SDL_MOUSEBUTTONUP, 350, 250));
    // One entry for two events: the banner is asked about the press only, and the release of a
    // taken press goes no further.
    ASSERT_EQ(bannerTaps.size(), 1u);
    EXPECT_DOUBLE_EQ(bannerTaps[0].x, 350);
    EXPECT_TRUE(seen.empty());

    bannerTakes = false;
    feed(mouse(SDL_MOUSEBUTTONDOWN, 350, 250));
    feed(mouse(SDL_MOUSEBUTTONUP, 350, 250));
    EXPECT_EQ(bannerTaps.size(), 2u);
    EXPECT_EQ(seen, (Seen{"down 350,250", "up 350,250", "click"}));
}

TEST_F(InputTest, TouchIsThePointerAndOnlyTheFirstFingerCounts) {
    // Fingers come as fractions of the window; the mouse events SDL makes up from them are left out.
    feed(finger(SDL_FINGERDOWN, 7, 0.4375f, 0.5f));  // (350, 240)
    // If this copy were let through, "down" would be recorded twice.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 350, 240, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));          // a second finger
    feed(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    // Lifting the second finger must not end the press that finger 7 still holds.
    feed(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    // No listener records moves; this one shows in the place of the release, 0.5625 x 480 = 270.
    feed(finger(SDL_FINGERMOTION, 7, 0.4375f, 0.5625f));  // (350, 270)
    feed(finger(SDL_FINGERUP, 7, 0.4375f, 0.5625f));
    feed(mouse(SDL_MOUSEBUTTONUP, 350, 270, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(seen, (Seen{"down 350,240", "up 350,270", "click"}));
}

TEST_F(InputTest, LosingFocusLetsGoOfAHeldPointerThenDeactivates) {
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    feed(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // The release is made up at the pointer's last place and comes before the deactivation, so "up
    // 10,10" precedes "deactivate".
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(runtime.pointerDown());
    EXPECT_FALSE(input.holding());
    // The real release that comes later has nothing left to end.
    feed(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // told twice: one deactivation
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(seen, (Seen{"activate", "down 10,10", "up 10,10", "deactivate", "activate"}));
}

TEST_F(InputTest, EscapeAndTheBackKeyAreTheBackKeyAndF11TogglesFullScreen) {
    feed(key(SDLK_ESCAPE));
    feed(key(SDLK_ESCAPE, 1));  // held down: once
    feed(key(SDLK_AC_BACK));
    feed(key(SDLK_a));
    // Two entries from four events: the repeat and the plain letter leave nothing.
    EXPECT_EQ(seen, (Seen{"back", "back"}));
    EXPECT_EQ(feed(key(SDLK_F11)), Input::Outcome::ToggleFullscreen);
}

TEST_F(InputTest, ClosingTheWindowQuitsAndExposingItRedraws) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), Input::Outcome::Quit);
    EXPECT_EQ(feed(windowEvent(SDL_WINDOWEVENT_CLOSE)), Input::Outcome::Quit);
    EXPECT_EQ(feed(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), Input::Outcome::Redraw);
    EXPECT_EQ(feed(windowEvent(SDL_WINDOWEVENT_EXPOSED)), Input::Outcome::Redraw);
}

} // namespace
} // namespace qv
