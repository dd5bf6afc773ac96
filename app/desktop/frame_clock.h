#pragma once
// The fixed-step frame clock: how many ticks are due at each turn of the main loop. Ticks fall on a
// fixed grid from the start; a loop that comes late runs the missed ticks, at most kMaxCatchUp at
// once, and after a longer stall it drops the rest and starts a new grid, so it never spirals.

#include <chrono>
#include <functional>

namespace qv {

class FrameClock {
public:
    using Duration = std::chrono::nanoseconds;
    // The time now, on any monotonic scale.
    using TimeSource = std::function<Duration()>;

    static constexpr int kMaxCatchUp = 3;

    explicit FrameClock(int framesPerSecond, TimeSource now = steadyTime);

    // The ticks to run now (0 when the next one is not yet due). The first is due one period after
    // the clock was made.
    int ticksDue();
    // How long until the next tick is due (zero when it already is).
    Duration untilNext() const;

    static Duration steadyTime();

private:
    // When tick `count` of the current grid falls due, kept exact (no rounding drift over hours).
    Duration dueTime(long long count) const;

    TimeSource now_;
    long long fps_;
    Duration start_;
    long long done_ = 0;
};

} // namespace qv
