// The random frame pick on a small host.
#include "shell/random_pick.h"

#include "tools/session/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::test {
namespace {

// Five frames make the expected draws easy to work out: 0.1 x 5 = 0.5 lands on frame 1, 0.5 x 5 =
// 2.5 on frame 3.
constexpr int kFrames = 5;

// The library is declared before the session so that it is destroyed after it.
struct Picker {
    Library lib;
    std::vector<int> work;  // the landing frames whose own work ran
    std::unique_ptr<Session> session;

    explicit Picker(std::vector<double> randoms) {
        // The callback captures this, so a Picker has to stay where it was constructed.
        shell::definePickClip(lib, "TestPick_5", kFrames, [this](Clip& c, int frame) {
            EXPECT_FALSE(c.playing());
            EXPECT_EQ(c.frame(), frame);
            work.push_back(frame);
        });
        lib.define("PickRoot_1", 1).action(1, [](Clip& c) { c.stop(); }).place({.type = "TestPick_5", .name = "pick"});
        session = std::make_unique<Session>(lib, "PickRoot_1");
        // The draws are queued before the start because the pick clip takes its first one while
        // coming on screen.
        for (double r : randoms) session->queueRandom(r);
        session->start();
    }
    Clip& pick() { return session->clip("pick"); }
    void resend() {
        session->runtime().deliver([&] { pick().gotoAndPlay(1); });
    }
};

TEST(RandomPick, ZeroPicksFrameOneWithItsOwnWork) {
    Picker p({0.0});
    EXPECT_EQ(p.pick().frame(), 1);
    EXPECT_FALSE(p.pick().playing());
    EXPECT_EQ(p.work, std::vector<int>{1});
}

TEST(RandomPick, JustBelowOnePicksTheLastFrameAndOnlyItsWork) {
    Picker p({0.99999});
    EXPECT_EQ(p.pick().frame(), kFrames);
    EXPECT_FALSE(p.pick().playing());
    EXPECT_EQ(p.work, std::vector<int>{kFrames});
    p.session->tick(10);
    EXPECT_EQ(p.pick().frame(), kFrames);
    EXPECT_EQ(p.work.size(), 1u);
}

// Four draws are used: one by the start and one by each resend. Frame 1 appears twice in a row in
// the work list, so drawing the resting frame again repeats its work.
TEST(RandomPick, ASendToFrameOneWhileRestingThereDrawsAgain) {
    Picker p({0.1, 0.1, 0.5, 0.0});
    ASSERT_EQ(p.pick().frame(), 1);
    p.resend();
    EXPECT_EQ(p.pick().frame(), 1);
    p.resend();
    EXPECT_EQ(p.pick().frame(), 3);
    EXPECT_FALSE(p.pick().playing());
    // An owner's jump with play from another frame ends stopped on the frame drawn.
    p.resend();
    EXPECT_EQ(p.pick().frame(), 1);
    EXPECT_FALSE(p.pick().playing());
    EXPECT_EQ(p.work, (std::vector<int>{1, 1, 3, 1}));
}

TEST(RandomPick, EveryFrameComesUpAboutEquallyOften) {
    Picker p({});
    std::vector<int> seen(kFrames + 1, 0);
    constexpr int kDraws = 5000;
    // Each resend is one counted draw; the one made by the start is left out. Of 5000 draws a
    // frame expects 1000, and the bounds are 800 and 1200, about seven standard deviations away.
    for (int i = 0; i < kDraws; ++i) {
        p.resend();
        ++seen[static_cast<std::size_t>(p.pick().frame())];
    }
    for (int f = 1; f <= kFrames; ++f) {
        EXPECT_GT(seen[static_cast<std::size_t>(f)], kDraws / kFrames * 8 / 10) << f;
        EXPECT_LT(seen[static_cast<std::size_t>(f)], kDraws / kFrames * 12 / 10) << f;
    }
}

// A value on a boundary belongs to the higher frame: 1/6 of six frames is frame 2. Input outside
// the range is clamped, 1.0 to the last frame and negatives or NaN to the first.
TEST(RandomPick, PickedFrameStaysWithinTheFrames) {
    EXPECT_EQ(shell::pickedFrame(0.0, 6), 1);
    EXPECT_EQ(shell::pickedFrame(1.0 / 6, 6), 2);
    EXPECT_EQ(shell::pickedFrame(0.99999, 6), 6);
    EXPECT_EQ(shell::pickedFrame(std::nextafter(1.0, 0.0), 21), 21);
    EXPECT_EQ(shell::pickedFrame(1.0, 6), 6);
    EXPECT_EQ(shell::pickedFrame(-0.5, 6), 1);
    EXPECT_EQ(shell::pickedFrame(std::numeric_limits<double>::quiet_NaN(), 6), 1);
}

} // namespace
} // namespace qv::test
