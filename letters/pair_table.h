#pragma once
// The 17 letter pairs of the letter-pair page, in the page's order.

#include <array>
#include <string>
#include <string_view>

namespace qv::letters {

inline constexpr std::array<std::string_view, 17> kPairs{
    "AI", "AR", "CH", "CK", "EE", "ER", "IE", "NG", "OA", "OI", "OO", "OR", "OU", "QU", "SH", "TH", "UE",
};

inline std::string pairButtonName(std::string_view pair) { return std::string(pair) + "_Btn"; }
inline std::string pairHandler(std::string_view pair) { return "myBtnAlphabetLetters_" + std::string(pair); }
inline std::string pairSoundLabel(std::string_view pair) { return "soundSFX_" + std::string(pair); }

} // namespace qv::letters
