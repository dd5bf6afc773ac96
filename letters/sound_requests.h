#pragma once
// Asking the root's effects player, or one of its banks, for a sound (a jump that plays on). A bank
// that lacks the label ends the asking action, as a missing path does.

#include "sound/requests.h"

#include <string_view>

namespace qv::letters {

inline constexpr std::string_view kNameBank = "mySoundsA_Z";
inline constexpr std::string_view kLetterSoundBank = "SoundsOfA_Z";
inline constexpr std::string_view kWordBank = "SoundsOfWords";
inline constexpr std::string_view kPairBank = "allDoubleSounds";

using sound::askBank;
using sound::askEffect;
using sound::click;

} // namespace qv::letters
