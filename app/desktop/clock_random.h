#pragma once
// Random numbers for the app: a Mersenne twister seeded from the clock, so each run draws anew.

#include "platform/services.h"

#include <cstdint>
#include <random>

namespace qv {

class ClockRandom : public Random {
public:
    ClockRandom();
    explicit ClockRandom(std::uint32_t seed) : generator_(seed) {}
    // 53 random bits scaled into [0, 1): never 1, whatever the rounding.
    double next() override;

private:
    std::mt19937 generator_;
};

} // namespace qv
