#pragma once
// How loud a recording sounds: EBU R 128 loudness (libebur128) of the part that sounds. A recording
// shorter than the measure's 400 ms blocks is measured as if played over and over, so a short tap and
// a long word are judged the same way.

#include <span>

namespace qv::assets {

// LUFS of mono samples (-1 to 1) at `rate`; -inf for silence.
double loudness(std::span<const float> samples, int rate);

} // namespace qv::assets
