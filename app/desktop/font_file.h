#pragma once
// Finding the one typeface the app draws its words in, through fontconfig.

#include <optional>
#include <string>

namespace qv {

// The message for a machine without the typeface.
inline constexpr const char* kMissingFontMessage =
    "Quorvelle needs the DejaVu Sans font (Debian package fonts-dejavu-core)";

// The file of DejaVu Sans, bold where there is one; nothing when fontconfig offers only other
// families (it always offers something, so the family is checked).
std::optional<std::string> findAppFont();

} // namespace qv
