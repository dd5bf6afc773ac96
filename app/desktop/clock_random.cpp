/*
 * Makes each random double from two outputs of a 32-bit generator.
 */
#include "app/desktop/clock_random.h"

#include <chrono>

namespace qv {

ClockRandom::ClockRandom()
    : generator_(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

double ClockRandom::next() {
    const std::uint64_t high = generator_() >> 5;  // 27 bits
    const std::uint64_t low = generator_() >> 6;   // 26 bits
    // The largest result, (2^53 - 1) / 2^53, fits a double exactly.
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;  // 2^53
}

} // namespace qv
