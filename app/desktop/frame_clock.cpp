/*
 * Counts ticks from the time elapsed since the grid's start rather than adding up periods, so
 * rounding errors do not build up.
 */
#include "app/desktop/frame_clock.h"

#include <algorithm>

namespace qv {

namespace {
constexpr long long kNanosPerSecond = 1'000'000'000;
}

FrameClock::FrameClock(int framesPerSecond, TimeSource now)
    : now_(std::move(now)), fps_(std::max(1, framesPerSecond)), start_(now_()) {}

FrameClock::Duration FrameClock::dueTime(long long count) const {
    // Rounded up to match the rounding down in ticksDue: at 60 per second tick 1 falls at
    // 16,666,667 ns, and one nanosecond earlier still counts 0.
    return start_ + Duration((count * kNanosPerSecond + fps_ - 1) / fps_);
}

int FrameClock::ticksDue() {
    const Duration now = now_();
    if (now < start_) return 0;
    const long long total = (now - start_).count() * fps_ / kNanosPerSecond;
    const long long due = total - done_;
    if (due <= 0) return 0;
    if (due > kMaxCatchUp) {
        // At 60 per second a 100 ms stall makes 6 ticks due: 3 are returned, and the new grid
        // forgets the others.
        start_ = now;
        done_ = 0;
        return kMaxCatchUp;
    }
    done_ = total;
    return static_cast<int>(due);
}

FrameClock::Duration FrameClock::untilNext() const {
    return std::max(Duration::zero(), dueTime(done_ + 1) - now_());
}

FrameClock::Duration FrameClock::steadyTime() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace qv
