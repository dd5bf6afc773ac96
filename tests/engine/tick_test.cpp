/*
 * Pins the order of work within one tick: playheads move, EnterFrame handlers run, then the
 * actions of the frames reached. Starting already runs the root's frame 1 action, which is where
 * several tests attach their handlers, so the first tick takes the root to frame 2. The shared log
 * records name@frame for each noted action, and its order is what most of these tests compare.
 */
#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Tick, PerFrameHandlerSeesTheMovedPlayheadBeforeTheFrameAction) {
    Fixture f;
    std::vector<std::string> seen;
    f.lib.define("Root", 3)
        .action(1, [&](Clip& c) {
            c.listen(Listen::EnterFrame, "watch", [&](Clip& self) {
                seen.push_back("handler@" + std::to_string(self.frame()) + " after " +
                               std::to_string(f.log.size()) + " actions");
            });
        })
        .action(2, f.note("action"));
    f.start("Root");
    f.rt->tick();
    ASSERT_EQ(seen.size(), 1u);
    // An empty log at frame 2 shows the handler ran after the move but ahead of that frame's
    // action.
    EXPECT_EQ(seen[0], "handler@2 after 0 actions");
    EXPECT_EQ(f.log, (std::vector<std::string>{"action@2"}));
}

TEST(Tick, PlayingClipWrapsToFrameOneAndRunsItsActionsEachPass) {
    Fixture f;
    f.lib.define("Root", 3).action(1, f.note("one")).action(3, f.note("three"));
    f.start("Root");
    for (int i = 0; i < 6; ++i) f.rt->tick();
    // The start logs one@1, then the six ticks reach frames 2, 3, 1, 2, 3 and 1; frame 2 has no
    // action and adds nothing.
    EXPECT_EQ(f.log, (std::vector<std::string>{"one@1", "three@3", "one@1", "three@3", "one@1"}));
}

TEST(Tick, ClipCreatedDuringATickDoesNotAdvanceInIt) {
    Fixture f;
    f.lib.define("Child", 5).action(1, f.note("child")).action(2, f.note("child"));
    f.lib.define("Root", 5)
        .place({.type = "Child", .name = "kid", .first = 2, .last = 5})
        .action(3, [](Clip& c) { c.stop(); });
    f.start("Root");
    f.rt->tick();  // the root reaches 2, the child appears on its frame 1
    // Its frame 1 action runs in the tick that creates it, but its playhead first moves in the
    // next one.
    EXPECT_EQ(f.root().child("kid").frame(), 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"child@1"}));
    f.rt->tick();
    EXPECT_EQ(f.root().child("kid").frame(), 2);
}

TEST(Tick, ClipJumpedByAPerFrameHandlerDropsItsPendingArrival) {
    Fixture f;
    f.lib.define("Root", 10)
        .action(1, [](Clip& c) {
            c.listen(Listen::EnterFrame, "jumper", [](Clip& self) {
                // The jump falls between reaching frame 2 and running its action, so "two" is
                // dropped and only "seven" runs. At frame 7 the condition no longer holds, so the
                // handler does not jump again.
                if (self.frame() == 2) self.gotoAndStop(7);
            });
        })
        .action(2, f.note("two"))
        .action(7, f.note("seven"));
    f.start("Root");
    f.rt->tick();
    EXPECT_EQ(f.log, (std::vector<std::string>{"seven@7"}));
    EXPECT_EQ(f.root().frame(), 7);
}

TEST(Tick, HandlerJumpToTheFrameJustReachedLeavesItsArrivalToRunOnce) {
    Fixture f;
    f.lib.define("Root", 4)
        .action(1, [](Clip& c) {
            c.listen(Listen::EnterFrame, "hold", [](Clip& self) {
                // The target is the current frame, so the pending arrival stays valid: its action
                // is neither lost nor run twice, yet the clip still stops.
                if (self.frame() == 2) self.gotoAndStop(2);
            });
        })
        .action(2, f.note("two"));
    f.start("Root");
    f.rt->tick();
    EXPECT_EQ(f.log, (std::vector<std::string>{"two@2"}));
    EXPECT_FALSE(f.root().playing());
}

TEST(Tick, ChildrenRunBeforeTheirParentAndSiblingsInPlacementOrder) {
    Fixture f;
    f.lib.define("Leaf", 2).action(2, f.note("leaf"));
    f.lib.define("Mid", 2).place({.type = "Leaf", .name = "a", .first = 1, .last = 2}).action(2, f.note("mid"));
    f.lib.define("Root", 2)
        .place({.type = "Mid", .name = "m", .first = 1, .last = 2})
        .place({.type = "Leaf", .name = "b", .first = 1, .last = 2})
        .action(2, f.note("root"));
    f.start("Root");
    f.rt->tick();
    // The first leaf@2 comes from "a" inside "m", the second from the root's own "b". The whole
    // subtree of "m" finishes before its sibling starts, and the root comes last.
    EXPECT_EQ(f.log, (std::vector<std::string>{"leaf@2", "mid@2", "leaf@2", "root@2"}));
}

TEST(Tick, StoppingAParentLeavesItsChildrenPlaying) {
    Fixture f;
    f.lib.define("Child", 5);
    f.lib.define("Root", 5).place({.type = "Child", .name = "kid", .first = 1, .last = 5}).action(1, [](Clip& c) {
        c.stop();
    });
    f.start("Root");
    f.rt->tick();
    f.rt->tick();
    EXPECT_EQ(f.root().frame(), 1);
    // The child starts on frame 1 and moves once in each of the two ticks.
    EXPECT_EQ(f.root().child("kid").frame(), 3);
}

TEST(Tick, ChildKeepsItsStateAcrossFramesOfItsSpanAndIsNewAfterLeavingIt) {
    Fixture f;
    f.lib.define("Child", 9);
    // Both placements share a name but leave frame 4 empty, and that gap is what ends the first
    // child.
    f.lib.define("Root", 6)
        .place({.type = "Child", .name = "kid", .first = 1, .last = 3})
        .place({.type = "Child", .name = "kid", .first = 5, .last = 6})
        .action(1, [](Clip& c) { c.child("kid").setText("marked"); });
    f.start("Root");
    f.rt->tick();
    f.rt->tick();
    // With the root on frame 3, still inside the first span, this is the same child that was
    // marked at the start.
    EXPECT_EQ(f.root().child("kid").text(), "marked");
    EXPECT_EQ(f.root().child("kid").frame(), 3);
    f.rt->tick();
    EXPECT_EQ(f.root().findChild("kid"), nullptr);
    f.rt->tick();
    // On frame 5 the name finds a fresh child, without the text and on frame 1 because it was made
    // in this very tick.
    EXPECT_EQ(f.root().child("kid").text(), "");
    EXPECT_EQ(f.root().child("kid").frame(), 1);
}

} // namespace
} // namespace qv::test
