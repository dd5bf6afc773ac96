#pragma once
// Asking the root's effects player, or one of its banks, for a sound (a jump that plays on). A bank
// that lacks the label ends the asking action, as a missing path does.

#include "engine/clip.h"

#include <string_view>

namespace qv::letters {

inline constexpr std::string_view kEffectsPlayer = "myGameSound";
inline constexpr std::string_view kNameBank = "mySoundsA_Z";
inline constexpr std::string_view kLetterSoundBank = "SoundsOfA_Z";
inline constexpr std::string_view kWordBank = "SoundsOfWords";
inline constexpr std::string_view kPairBank = "allDoubleSounds";

inline void askEffect(const Clip& from, std::string_view label) {
    from.root().child(kEffectsPlayer).gotoAndPlay(label);
}

inline void askBank(const Clip& from, std::string_view bank, std::string_view label) {
    from.root().child(kEffectsPlayer).child(bank).gotoAndPlay(label);
}

inline void click(const Clip& from) { askEffect(from, "Click"); }

} // namespace qv::letters
