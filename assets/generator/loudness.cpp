/*
 * Measures mono samples with libebur128, looping short ones first; empty input or a rate of zero
 * or less gives minus infinity, while a library failure throws.
 */
#include "assets/generator/loudness.h"

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace qv::assets {

namespace {

constexpr double kMeasuredSeconds = 2.0;  // a short sound is repeated to at least this long

} // namespace

double loudness(std::span<const float> samples, int rate) {
    if (samples.empty() || rate <= 0) return -std::numeric_limits<double>::infinity();
    // Whole copies are appended, so 0.3 s of sound is measured as seven copies, 2.1 s.
    std::vector<float> played(samples.begin(), samples.end());
    while (static_cast<double>(played.size()) < kMeasuredSeconds * rate) played.insert(played.end(), samples.begin(), samples.end());
    ebur128_state* st = ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I);
    if (!st) throw std::runtime_error("libebur128 could not start");
    double lufs = -std::numeric_limits<double>::infinity();
    const bool ok = ebur128_add_frames_float(st, played.data(), played.size()) == EBUR128_SUCCESS &&
                    ebur128_loudness_global(st, &lufs) == EBUR128_SUCCESS;
    // The state is released before the result is checked, so the throw below does not leak it.
    ebur128_destroy(&st);
    if (!ok) throw std::runtime_error("libebur128 could not measure a recording");
    return lufs;
}

} // namespace qv::assets
