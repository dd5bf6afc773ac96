#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A screen on root frame 1 holds a button whose handler sends the root away, then keeps using itself.
struct LeavingScreen : Fixture {
    std::vector<std::string> after;
    int ticksSeen = 0;
    LeavingScreen() {
        lib.define("Button", 1)
            .drawingAll({draw::rect({0, 0, 50, 50}, {})})
            .action(1, [this](Clip& c) {
                c.listen(Listen::EnterFrame, "count", [this](Clip&) { ++ticksSeen; });
                c.bind("leave", [this](Clip& self) {
                    self.root().gotoAndStop(2);
                    self.setText("still usable");  // plain state stays safe to touch
                    after.push_back(self.attached() ? "attached" : "detached");
                    after.push_back("x=" + std::to_string(static_cast<int>(self.x())));
                    self.parent().play();  // a path from a removed clip ends the handler, logged
                    after.push_back("unreachable");
                });
            });
        lib.define("Screen", 1).place({.type = "Button", .name = "btn", .x = 10, .y = 10});
        lib.define("Root", 2)
            .place({.type = "Screen", .name = "screen", .first = 1, .last = 1})
            .action(1, [](Clip& c) { c.stop(); });
    }
    // The one abort a tap brings: the handler's path from its removed button, in the tick given.
    static std::vector<AbortedAction> tapAbort(std::uint64_t tick) {
        return {{tick, "root/screen/btn", 1, "clip root/screen/btn is no longer on screen"}};
    }
};

TEST(Removal, HandlerThatRemovesItsOwnClipFinishesSafely) {
    LeavingScreen f;
    f.start("Root");
    f.rt->tick();
    EXPECT_EQ(f.ticksSeen, 1);
    f.rt->tapButton(f.root().at("screen/btn"));
    EXPECT_EQ(f.after, (std::vector<std::string>{"detached", "x=10"}));
    EXPECT_EQ(f.root().findChild("screen"), nullptr);
    EXPECT_EQ(f.takeAborts(), LeavingScreen::tapAbort(1));
    f.rt->tick();
    f.rt->tick();
    EXPECT_EQ(f.ticksSeen, 1);  // its listener left with it
}

TEST(Removal, ButtonRemovedByItsFirstHandlerRunsNoMoreHandlers) {
    LeavingScreen f;
    f.start("Root");
    Clip& btn = f.root().at("screen/btn");
    btn.bind("later", [&](Clip&) { f.after.push_back("second handler"); });
    f.rt->tapButton(btn);
    EXPECT_EQ(f.after, (std::vector<std::string>{"detached", "x=10"}));
    EXPECT_EQ(f.takeAborts(), LeavingScreen::tapAbort(0));
}

TEST(Removal, RemovedClipTakesNoTapsAndDropsItsDrag) {
    LeavingScreen f;
    f.start("Root");
    f.root().at("screen/btn").startDrag();
    f.rt->press(20, 20);
    f.rt->release(20, 20);
    EXPECT_TRUE(f.after.empty());  // the dragged clip takes no taps
    f.root().at("screen/btn").stopDrag();
    f.rt->press(20, 20);
    f.rt->release(20, 20);
    EXPECT_EQ(f.after.size(), 2u);
    EXPECT_EQ(f.takeAborts(), LeavingScreen::tapAbort(0));
    EXPECT_EQ(f.rt->dragged(), nullptr);
    f.rt->press(20, 20);
    f.rt->release(20, 20);
    EXPECT_EQ(f.after.size(), 2u);
}

TEST(Removal, ArrivalPendingForAClipRemovedMeanwhileIsDropped) {
    Fixture f;
    f.lib.define("Child", 3).action(2, f.note("child"));
    f.lib.define("Root", 3)
        .place({.type = "Child", .name = "kid", .first = 1, .last = 1})
        .action(1, [](Clip& c) {
            c.listen(Listen::EnterFrame, "leave", [](Clip& self) {
                if (self.frame() == 1) self.gotoAndStop(3);
            });
        });
    f.start("Root");
    f.root().stop();
    f.rt->tick();  // the child reaches 2; the handler takes the root to 3 before it runs
    EXPECT_TRUE(f.log.empty());
}

TEST(Removal, KeptObjectsGoWhenTheirClipLeaves) {
    Fixture f;
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    f.lib.define("Holder", 1);
    f.lib.define("Root", 2).place({.type = "Holder", .name = "h", .first = 1, .last = 1}).action(1, [](Clip& c) {
        c.stop();
    });
    f.start("Root");
    f.root().child("h").keep(std::move(token));
    EXPECT_FALSE(watch.expired());
    f.root().gotoAndStop(2);
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace qv::test
