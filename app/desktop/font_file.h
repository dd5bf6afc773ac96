#pragma once
// Finding the one typeface the app draws its words in: where the Debian package puts it, and else
// through fontconfig (whose setting up, at each start, costs more than the rest of the start-up
// before the window together).

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// The message for a machine without the typeface.
inline constexpr const char* kMissingFontMessage =
    "Quorvelle needs the DejaVu Sans font (Debian package fonts-dejavu-core)";

// Where fonts-dejavu-core puts DejaVu Sans, bold first.
inline constexpr std::string_view kPackagedFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The first of `knownFiles` that holds a font; else the file of DejaVu Sans that fontconfig finds,
// bold where there is one; nothing when fontconfig offers only other families (it always offers
// something, so the family is checked).
std::optional<std::string> findAppFont(std::span<const std::string_view> knownFiles = kPackagedFontFiles);

} // namespace qv
