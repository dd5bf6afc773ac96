/*
 * Holds the pair list and derives a button name, a handler name and a sound label from a pair, so
 * "CH" gives "CH_Btn" and "myBtnAlphabetLetters_CH".
 */
#pragma once
// The 17 letter pairs of the letter-pair page, in the page's order.

#include "sound/bank_labels.h"

#include <array>
#include <string>
#include <string_view>

namespace qv::letters {

inline constexpr std::array<std::string_view, 17> kPairs{
    "AI", "AR", "CH", "CK", "EE", "ER", "IE", "NG", "OA", "OI", "OO", "OR", "OU", "QU", "SH", "TH", "UE",
};

inline std::string pairButtonName(std::string_view pair) { return std::string(pair) + "_Btn"; }
inline std::string pairHandler(std::string_view pair) { return "myBtnAlphabetLetters_" + std::string(pair); }
constexpr std::string_view pairSoundLabel(std::string_view pair) { return sound::pairSound(pair); }
// Stops the build when a pair has no sound label, so a new entry in kPairs needs its label first.
static_assert([] {
    for (std::string_view pair : kPairs)
        if (pairSoundLabel(pair).empty()) return false;
    return true;
}());

} // namespace qv::letters
