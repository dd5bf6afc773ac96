// The frame clock against a fake time source: the loop's turns are simulated and the ticks counted.

#include "app/desktop/frame_clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qv {
namespace {

using namespace std::chrono_literals;

class FrameClockTest : public ::testing::Test {
protected:
    FrameClock::Duration now = 5s;  // any start point on the scale
    FrameClock clock{24, [this] { return now; }};

    // Turns of the loop every `step` until `span` has passed; the ticks they ran.
    long run(FrameClock::Duration span, FrameClock::Duration step) {
        long ticks = 0;
        for (const auto end = now + span; now < end;) {
            now += step;
            ticks += clock.ticksDue();
        }
        return ticks;
    }
};

TEST_F(FrameClockTest, TenSecondsGiveTwoHundredFortyTicksWhateverTheLoopsPace) {
    for (const auto step : {1ms, 7ms, 41ms, 100ms}) {
        FrameClock fresh{24, [this] { return now; }};
        clock = fresh;
        EXPECT_EQ(run(10s, step), 240) << "a turn every " << step.count() << " ms";
    }
}

TEST_F(FrameClockTest, NothingIsDueBeforeTheFirstPeriodAndTheWaitSaysHowLong) {
    EXPECT_EQ(clock.ticksDue(), 0);
    EXPECT_EQ(clock.untilNext(), FrameClock::Duration(41'666'667));
    now += clock.untilNext();
    EXPECT_EQ(clock.ticksDue(), 1);
    EXPECT_EQ(clock.ticksDue(), 0);
}

TEST_F(FrameClockTest, AStallCatchesUpThreeTicksAtMostThenKeepsTheSteadyRate) {
    EXPECT_EQ(run(1s, 1ms), 24);
    now += 1s;  // the loop hung for a second
    EXPECT_EQ(clock.ticksDue(), FrameClock::kMaxCatchUp);
    EXPECT_EQ(clock.ticksDue(), 0);
    EXPECT_EQ(run(2s, 1ms), 48);
}

TEST_F(FrameClockTest, ALateTurnRunsTheTicksItMissedWithinTheCap) {
    now += 2 * FrameClock::Duration(41'666'667);
    EXPECT_EQ(clock.ticksDue(), 2);
    now += 3 * FrameClock::Duration(41'666'667);
    EXPECT_EQ(clock.ticksDue(), 3);
    // Missed ticks are not lost below the cap: over the second the total holds.
    EXPECT_EQ(5 + run(1s - 5 * FrameClock::Duration(41'666'667), 1ms), 24);
}

TEST_F(FrameClockTest, ATimeSourceThatGoesBackRunsNothing) {
    now -= 1s;
    EXPECT_EQ(clock.ticksDue(), 0);
    EXPECT_GT(clock.untilNext(), FrameClock::Duration::zero());
}

} // namespace
} // namespace qv
