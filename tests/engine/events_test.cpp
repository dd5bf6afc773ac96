/*
 * Checks who hears a key, pointer or activation event, which button a tap clicks, and where a
 * dragged clip goes. The tests define small clip types, start a runtime on "Root" and feed it
 * input, while handlers push names into a vector whose order is the result. Handlers capture that
 * vector by reference, so it must outlive the last event sent. The button and drag tests share one
 * layout of two overlapping buttons in a holder.
 */
#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The first key's handler jumps the root to frame 2, which places Late and registers its listener
// while that key is still being handed out. On the second key the same jump changes nothing, since
// frame 2 is already shown, so Late stays and hears it.
TEST(Events, KeyListenerBroughtOnScreenByAKeyDoesNotGetThatKey) {
    Fixture f;
    std::vector<std::string> got;
    f.lib.define("Late", 1).action(1, [&](Clip& c) {
        c.listen(Listen::KeyDown, "late", [&](Clip&) { got.push_back("late"); });
    });
    f.lib.define("Root", 2)
        .place({.type = "Late", .name = "late", .first = 2, .last = 2})
        .action(1, [&](Clip& c) {
            c.stop();
            c.listen(Listen::KeyDown, "first", [&](Clip& self) {
                got.push_back("first");
                self.gotoAndStop(2);
            });
        });
    f.start("Root");
    f.rt->keyDown(Key::Back);
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    f.rt->keyDown(Key::Back);
    EXPECT_EQ(got, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Events, ListenersRunInRegistrationOrderAndAddingTwiceKeepsOne) {
    Fixture f;
    std::vector<std::string> got;
    f.lib.define("Root", 1).action(1, [&](Clip& c) {
        c.listen(Listen::Activate, "a", [&](Clip&) { got.push_back("a"); });
        c.listen(Listen::Activate, "b", [&](Clip&) { got.push_back("b"); });
        // A listener is known by its name: this second "a" is dropped, and the first handler keeps
        // both its function and its place ahead of "b".
        c.listen(Listen::Activate, "a", [&](Clip&) { got.push_back("a again"); });
    });
    f.start("Root");
    f.rt->activate();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
    f.root().unlisten(Listen::Activate, "a");
    f.rt->activate();
    f.rt->deactivate();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(Events, HandlerRemovedDuringDispatchIsSkipped) {
    Fixture f;
    std::vector<std::string> got;
    f.lib.define("Root", 1).action(1, [&](Clip& c) {
        c.listen(Listen::PointerDown, "first", [&](Clip& self) {
            got.push_back("first");
            // Both were registered when the press came in, so the removal has to count at once and
            // not from the next press on.
            self.unlisten(Listen::PointerDown, "second");
        });
        c.listen(Listen::PointerDown, "second", [&](Clip&) { got.push_back("second"); });
    });
    f.start("Root");
    f.rt->press(1, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
}

// Two overlapping buttons, the second on top, inside a holder that can be hidden.
struct Buttons : Fixture {
    std::vector<std::string> taps;
    // On the stage "under" covers x 0 to 100 and "over" 50 to 150, both with y 0 to 100. So x = 25
    // hits only "under", 75 hits both and 125 only "over".
    Buttons() {
        lib.define("Button", 1).drawingAll({draw::rect({0, 0, 100, 100}, {})});
        lib.define("Holder", 1)
            .place({.type = "Button", .name = "under", .x = 0, .y = 0})
            .place({.type = "Button", .name = "over", .x = 50, .y = 0});
        lib.define("Root", 1).place({.type = "Holder", .name = "holder"});
        start("Root");
        for (const char* n : {"under", "over"}) {
            Clip& b = root().at({"holder", n});
            b.bind("tap", [this, n](Clip&) { taps.push_back(n); });
            // Bound under the same name, so it must not run; if it did, its entry would turn up in
            // taps.
            b.bind("tap", [this](Clip&) { taps.push_back("second binding"); });
        }
    }
    void tap(double x, double y) {
        rt->press(x, y);
        rt->release(x, y);
    }
};

TEST(Buttons, TopmostWinsAndBindingTwiceGivesOneCall) {
    Buttons f;
    f.tap(75, 50);
    f.tap(25, 50);
    EXPECT_EQ(f.taps, (std::vector<std::string>{"over", "under"}));
}

TEST(Buttons, HiddenAncestorTakesTheTapAway) {
    Buttons f;
    f.root().child("holder").setVisible(false);
    f.tap(75, 50);
    EXPECT_TRUE(f.taps.empty());
}

TEST(Buttons, PressOnOneAndReleaseOnAnotherGivesNoClick) {
    Buttons f;
    f.rt->press(25, 50);
    f.rt->release(125, 50);
    f.tap(300, 300);
    EXPECT_TRUE(f.taps.empty());
}

TEST(Buttons, StagePointerEventsComeBeforeTheClick) {
    Buttons f;
    f.root().listen(Listen::PointerDown, "down", [&](Clip&) { f.taps.push_back("down"); });
    f.root().listen(Listen::PointerUp, "up", [&](Clip&) { f.taps.push_back("up"); });
    f.tap(25, 50);
    EXPECT_EQ(f.taps, (std::vector<std::string>{"down", "up", "under"}));
}

// A stage pointer-down listener hides a clip as the press comes in. The button clicks only if it and
// its holder are still shown when the pointer is let go, whether the tap comes as a press and release
// on the stage or straight to the button.
TEST(Buttons, AButtonHiddenByAPointerDownListenerTakesNoClick) {
    struct Case {
        const char* hides;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"holder/over", {"down"}},
        {"holder", {"down"}},
        {"holder/under", {"down", "over"}},  // another button hidden: the tap stands
    };
    for (const Case& c : cases) {
        for (const bool straight : {false, true}) {
            // A fresh fixture for every combination, as a clip hidden in one would stay hidden in
            // the next.
            Buttons f;
            f.root().listen(Listen::PointerDown, "hide", [&](Clip& root) {
                f.taps.push_back("down");
                root.at(c.hides).setVisible(false);
            });
            if (straight)
                f.rt->tapButton(f.root().at("holder/over"));
            else
                f.tap(120, 50);  // on "over" only
            EXPECT_EQ(f.taps, c.taps) << c.hides << " hidden, " << (straight ? "tapped straight" : "pressed and released");
        }
    }
}

TEST(Drag, OriginFollowsThePointerInTheParentsCoordinatesAndOneDragAtATime) {
    Buttons f;
    f.root().child("holder").setPosition(100, 20);
    Clip& under = f.root().at("holder/under");
    Clip& over = f.root().at("holder/over");
    f.rt->move(300, 200);
    under.startDrag();
    // The origin goes to the pointer as soon as the drag starts, without waiting for a move. The
    // holder stands at (100, 20), so the stage point (300, 200) is (200, 180) inside it.
    EXPECT_EQ(under.x(), 200);
    EXPECT_EQ(under.y(), 180);
    over.startDrag();
    f.rt->move(150, 120);
    // Starting the second drag ended the first, so "under" stays put while "over" goes to (150 -
    // 100, 120 - 20) = (50, 100).
    EXPECT_EQ(under.x(), 200);
    EXPECT_EQ(over.x(), 50);
    EXPECT_EQ(over.y(), 100);
}

} // namespace
} // namespace qv::test
