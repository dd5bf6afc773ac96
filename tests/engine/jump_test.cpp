/*
 * Pins down what happens when a clip is sent to another frame: which actions run, in what order,
 * and whether the clip plays afterwards. A jump from outside runs the new frame's action at once,
 * while a clip's jump inside its own action switches the frame at once but holds the new action
 * back until the running one returns. Some later tests build jumps that circle without end or nest
 * very deep, and check that Runtime::kNestingCap cuts them off. Aborts that a test expects must be
 * taken from the log before the fixture goes away.
 */
#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The child's frame-1 action runs before the root's, so the jump comes last and is not undone.
// Frame 6 stops the clip although it was reached with gotoAndPlay, which is why the tick moves
// nothing and logs nothing.
TEST(Jump, ParentSendingANewChildOnLeavesItThereAfterTheChildsFirstAction) {
    Fixture f;
    f.lib.define("Child", 8).action(1, f.note("child")).action(6, [](Clip& c) { c.stop(); });
    f.lib.define("Root", 1).place({.type = "Child", .name = "kid"}).action(1, f.noteThen("root", [](Clip& c) {
        c.child("kid").gotoAndPlay(6);
    }));
    f.start("Root");
    EXPECT_EQ(f.log, (std::vector<std::string>{"child@1", "root@1"}));
    EXPECT_EQ(f.root().child("kid").frame(), 6);
    f.rt->tick();
    EXPECT_EQ(f.root().child("kid").frame(), 6);
    EXPECT_EQ(f.log.size(), 2u);
}

TEST(Jump, TheFrameActionsOwnPlayOrStopWins) {
    Fixture f;
    f.lib.define("Target", 10)
        .action(1, [](Clip& c) { c.stop(); })
        .action(4, [](Clip& c) { c.play(); })
        .action(8, [](Clip& c) { c.stop(); });
    f.lib.define("Root", 1).place({.type = "Target", .name = "t"});
    f.start("Root");
    Clip& t = f.root().child("t");
    // The frame's action has the last word over the jump: gotoAndStop(4) ends up playing and
    // gotoAndPlay(8) stopped. Frame 2 has no action, so there the jump's own play stands.
    t.gotoAndStop(4);
    EXPECT_TRUE(t.playing());
    t.gotoAndPlay(8);
    EXPECT_FALSE(t.playing());
    t.gotoAndPlay(2);
    EXPECT_TRUE(t.playing());
}

TEST(Jump, StepsStopAndPastEitherEndStayWithoutRunningAnything) {
    Fixture f;
    f.lib.define("Root", 3).action(1, f.note("a")).action(2, f.note("b")).action(3, f.note("c"));
    f.start("Root");
    f.log.clear();
    Clip& r = f.root();
    r.nextFrame();
    EXPECT_EQ(r.frame(), 2);
    EXPECT_FALSE(r.playing());
    r.nextFrame();
    // Set playing first, so that the step past the end can be seen to stop the clip even though
    // the frame stays 3.
    r.play();
    r.nextFrame();  // past the end
    EXPECT_EQ(r.frame(), 3);
    EXPECT_FALSE(r.playing());
    r.gotoAndPlay(1);
    r.prevFrame();  // past the start
    EXPECT_EQ(r.frame(), 1);
    EXPECT_FALSE(r.playing());
    EXPECT_EQ(f.log, (std::vector<std::string>{"b@2", "c@3", "a@1"}));
}

TEST(Jump, JumpToTheFrameShownRunsNothingUnlessTheFrameIsMarked) {
    Fixture f;
    f.lib.define("Root", 4)
        .label(2, "plain")
        .label(3, "again")
        .rerunWhenShown(3)
        .action(2, f.note("plain"))
        .action(3, f.note("again"));
    f.start("Root");
    Clip& r = f.root();
    r.gotoAndStop("plain");
    // Frame 2 is already shown and not marked, so its action does not run again, but the jump
    // still sets the clip playing.
    r.gotoAndPlay("plain");
    EXPECT_TRUE(r.playing());
    r.gotoAndStop("again");
    r.gotoAndStop("again");
    EXPECT_EQ(f.log, (std::vector<std::string>{"plain@2", "again@3", "again@3"}));
}

TEST(Jump, MissingLabelEndsOnlyTheInnermostActionAndLeavesTheClipAsItWas) {
    Fixture f;
    std::vector<std::string> after;
    // Runs inside the root's action, which sends this clip to frame 2. The failed jump ends this
    // action only, before "inner end"; the root's goes on to its own missing child and ends there,
    // before "root end". Both happen during start, hence tick 0 in the log.
    f.lib.define("Inner", 5).action(2, [&](Clip& c) {
        after.push_back("inner start");
        c.parent().gotoAndStop("nowhere");
        after.push_back("inner end");
    });
    f.lib.define("Root", 3).place({.type = "Inner", .name = "in", .first = 1, .last = 3}).action(1, [&](Clip& c) {
        c.stop();
        c.child("in").gotoAndStop(2);
        c.child("missing").play();
        after.push_back("root end");
    });
    f.start("Root");
    EXPECT_EQ(after, (std::vector<std::string>{"inner start"}));
    EXPECT_EQ(f.root().frame(), 1);
    EXPECT_FALSE(f.root().playing());
    EXPECT_EQ(f.root().child("in").frame(), 2);
    // Each ended action is logged with its clip, the frame it ran on and why.
    EXPECT_EQ(f.takeAborts(), (std::vector<AbortedAction>{{0, "root/in", 2, "root has no label nowhere"},
                                                           {0, "root", 1, "no missing in root"}}));
}

TEST(Jump, FailingPathEndsTheInnerActionAndTheOuterGoesOn) {
    Fixture f;
    std::vector<std::string> order;
    f.lib.define("Inner", 5).action(3, [&](Clip& c) {
        order.push_back("inner");
        // The path fails at its first segment, a clip named "no", which gives the reason "no no in
        // root".
        c.root().at("no/such/clip").play();
        order.push_back("inner after");
    });
    f.lib.define("Root", 1).place({.type = "Inner", .name = "in"}).action(1, [&](Clip& c) {
        c.child("in").gotoAndStop(3);
        order.push_back("outer after");
    });
    f.start("Root");
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer after"}));
    EXPECT_EQ(f.takeAborts(), (std::vector<AbortedAction>{{0, "root/in", 3, "no no in root"}}));
}

TEST(Jump, EmptyPathSegmentsAreSkipped) {
    Fixture f;
    f.lib.define("Leaf", 1);
    f.lib.define("Branch", 1).place({.type = "Leaf", .name = "b"});
    f.lib.define("Root", 1).place({.type = "Branch", .name = "a"});
    f.start("Root");
    Clip& a = f.root().child("a");
    Clip& b = a.child("b");
    const struct {
        const char* path;
        const Clip* clip;
    } cases[] = {
        {"", &f.root()}, {"/", &f.root()}, {"a/", &a}, {"a//b", &b}, {"/a/b", &b}, {"a/b/", &b}, {"a//", &a},
    };
    // Compares addresses, so a path must lead to the very same clip. A path with no segments, such
    // as "" or "/", gives the clip it was asked of.
    for (const auto& c : cases) EXPECT_EQ(&f.root().at(c.path), c.clip) << c.path;
}

TEST(DeferredSelfJump, ChildrenOfTheNewFrameAreThereAndItsActionRunsOnceAfter) {
    Fixture f;
    std::vector<std::string> order;
    f.lib.define("Kid", 1);
    f.lib.define("Self", 4)
        .place({.type = "Kid", .name = "k", .first = 3, .last = 3})
        .action(1, [&](Clip& c) {
            // When this call returns, frame 3 and its child are in place, but frame 3's action
            // waits until this one has ended, so "three" comes last.
            c.gotoAndStop(3);
            order.push_back(c.findChild("k") ? "found k" : "no k");
            order.push_back("frame " + std::to_string(c.frame()));
        })
        .action(3, [&](Clip&) { order.push_back("three"); });
    f.lib.define("Root", 1).place({.type = "Self", .name = "s"});
    f.start("Root");
    EXPECT_EQ(order, (std::vector<std::string>{"found k", "frame 3", "three"}));
}

TEST(DeferredSelfJump, SelfJumpToTheSameFrameRunsNothing) {
    Fixture f;
    int runs = 0;
    f.lib.define("Pick", 3).rerunWhenShown(1).action(1, [&](Clip& c) {
        ++runs;
        // Though frame 1 is marked, a jump to it from its own action runs nothing, or it would go
        // round without end; the stop still takes effect. The outside jump below therefore adds
        // one run, not more.
        c.gotoAndStop(1);
    });
    f.lib.define("Root", 1).place({.type = "Pick", .name = "p"});
    f.start("Root");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(f.root().child("p").playing());
    f.root().child("p").gotoAndPlay(1);  // marked: a jump from outside runs it again
    EXPECT_EQ(runs, 2);
}

TEST(DeferredSelfJump, ChainRunsEachFrameInTurn) {
    Fixture f;
    f.lib.define("Chain", 5)
        .label(2, "A")
        .label(3, "B")
        .label(4, "C")
        .action(1, [](Clip& c) { c.stop(); })
        .action(2, f.noteThen("A", [](Clip& c) { c.gotoAndStop("B"); }))
        .action(3, f.noteThen("B", [](Clip& c) { c.gotoAndStop("C"); }))
        .action(4, f.note("C"));
    f.lib.define("Root", 1).place({.type = "Chain", .name = "ch"});
    f.start("Root");
    f.root().child("ch").gotoAndStop("A");
    EXPECT_EQ(f.log, (std::vector<std::string>{"A@2", "B@3", "C@4"}));
}

TEST(Lock, TwoClipsJumpingEachOtherToTheFrameShownStopQuickly) {
    Fixture f;
    f.lib.define("Ping", 3).action(1, [](Clip& c) { c.stop(); }).action(2, f.noteThen("ping", [](Clip& c) {
        c.parent().child("pong").gotoAndStop(2);
    }));
    f.lib.define("Pong", 3).action(1, [](Clip& c) { c.stop(); }).action(2, f.noteThen("pong", [](Clip& c) {
        c.parent().child("ping").gotoAndStop(2);
    }));
    f.lib.define("Root", 1).place({.type = "Ping", .name = "ping"}).place({.type = "Pong", .name = "pong"});
    f.start("Root");
    // Ping's action sends pong to 2, whose action sends ping to 2. Ping already shows that frame
    // and it is not marked, so the circle closes after one entry each.
    f.root().child("ping").gotoAndStop(2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"ping@2", "pong@2"}));
}

TEST(Lock, EndlessLoopOfArrivalsIsEndedByTheNestingCap) {
    Fixture f;
    int arrivals = 0;
    // Each arrival sends the sibling to the frame it does not show, forever.
    Action bounce = [&](Clip& c) {
        ++arrivals;
        Clip& other = c.parent().child(c.name() == "one" ? "two" : "one");
        other.gotoAndStop(other.frame() == 2 ? 3 : 2);
    };
    f.lib.define("Loop", 3).action(1, [](Clip& c) { c.stop(); }).action(2, bounce).action(3, bounce);
    f.lib.define("Root", 1).place({.type = "Loop", .name = "one"}).place({.type = "Loop", .name = "two"});
    f.start("Root");
    f.root().child("one").gotoAndStop(2);
    // The sibling's jump back waits (its clip is in its own action), so the loop runs as rounds of
    // two arrivals until the cap ends it.
    EXPECT_GT(arrivals, 10);
    // No abort is taken in this test, so it also relies on the cap ending this loop without a log
    // entry, unlike the deep chain in the last test.
    EXPECT_LE(arrivals, 2 * Runtime::kNestingCap + 2);
    f.rt->tick();  // the runtime is still sound
}

// The two frames send the clip to each other in turn, so the target is never the frame already
// shown and only the cap can stop the loop.
TEST(Lock, EndlessDeferredSelfJumpsAreCapped) {
    Fixture f;
    int runs = 0;
    f.lib.define("Flip", 2)
        .action(1, [&](Clip& c) {
            ++runs;
            c.gotoAndStop(2);
        })
        .action(2, [&](Clip& c) {
            ++runs;
            c.gotoAndStop(1);
        });
    f.lib.define("Root", 1).place({.type = "Flip", .name = "f"});
    f.start("Root");
    // Each deferred arrival runs and jumps back, until the cap ends the loop.
    EXPECT_GT(runs, 10);
    EXPECT_LE(runs, Runtime::kNestingCap);
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

TEST(Lock, DeepChainOfNestedArrivalsIsEndedByTheNestingCap) {
    Fixture f;
    // Each link's arrival sends the next link on: a chain far deeper than the cap.
    constexpr int kLinks = Runtime::kNestingCap + 50;
    f.lib.define("Link", 2).action(1, [](Clip& c) { c.stop(); }).action(2, [](Clip& c) {
        // The name holds the link's place in the row: "7" sends on "8". The last link would ask
        // for a child that does not exist, but the cap cuts the chain before that, so no such
        // abort is logged.
        const int next = std::stoi(c.name()) + 1;
        c.parent().child(std::to_string(next)).gotoAndStop(2);
    });
    auto& root = f.lib.define("Root", 1);
    for (int i = 0; i < kLinks; ++i) root.place({.type = "Link", .name = std::to_string(i)});
    f.start("Root");
    f.root().child("0").gotoAndStop(2);
    int reached = 0;
    for (int i = 0; i < kLinks; ++i) reached += f.root().child(std::to_string(i)).frame() == 2;
    EXPECT_GE(reached, Runtime::kNestingCap - 1);
    EXPECT_LT(reached, kLinks);
    // One link's action is ended, and only one.
    const auto aborts = f.takeAborts();
    // For the links before the one cut off, the call returns normally, so there is a single entry.
    // The ASSERT protects the indexing below, and having taken the log keeps the fixture's
    // destructor from failing the test.
    ASSERT_EQ(aborts.size(), 1u);
    EXPECT_EQ(aborts[0].reason, "too many nested arrivals");
    EXPECT_EQ(aborts[0].frame, 2);
}

} // namespace
} // namespace qv::test
