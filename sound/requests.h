#pragma once
// Asking for a sound: a jump, playing, of the root's effects player or of one of its banks to a sound
// label. A bank that lacks the label ends the asking action, as a path that does not resolve does.

#include "engine/clip.h"

#include <string_view>

namespace qv::sound {

inline constexpr std::string_view kEffectsPlayer = "myGameSound";

inline void askEffect(const Clip& from, std::string_view label) {
    from.root().child(kEffectsPlayer).gotoAndPlay(label);
}

inline void askBank(const Clip& from, std::string_view bank, std::string_view label) {
    from.root().child(kEffectsPlayer).child(bank).gotoAndPlay(label);
}

// The click most buttons give before they move on.
inline void click(const Clip& from) { askEffect(from, "Click"); }

} // namespace qv::sound
