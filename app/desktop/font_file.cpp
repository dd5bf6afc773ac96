/*
 * Picks a font file by trying cheap checks first: the known paths are opened and judged by their
 * leading bytes, and fontconfig is loaded only when none of them passes. The fontconfig route asks
 * for the bold face, then the plain one, and accepts an answer only if its family is the wanted
 * one. The configuration and patterns are held by owning pointers, so every early return frees
 * them.
 */
#include "app/desktop/font_file.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace qv {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<std::string> match(FcConfig* config, const char* name) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    if (!wanted) return std::nullopt;
    // Both substitutions have to be done before FcFontMatch: they apply the configuration's rules
    // and fill in the defaults that matching relies on.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, wanted.get(), &result));
    if (!found || result != FcResultMatch) return std::nullopt;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // `family` and `file` point into `found`, which still owns them; the path is copied into a
    // string before the pattern is destroyed.
    if (std::strcmp(reinterpret_cast<const char*>(family), kFamily) != 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(file));
}

// A TrueType or OpenType file, by its first four bytes: a file left empty or cut short at the known
// place falls back on fontconfig rather than stopping the app when it is opened.
bool holdsFont(std::string_view file) {
    std::ifstream in{std::string(file), std::ios::binary};
    std::array<char, 4> tag{};
    // A missing file and one shorter than four bytes both fail this read.
    if (!in.read(tag.data(), tag.size())) return false;
    const std::string_view t(tag.data(), tag.size());
    // The length is given because the first tag starts with a zero byte, where a plain C string
    // would end.
    return t == std::string_view("\0\1\0\0", 4) || t == "true" || t == "OTTO";
}

} // namespace

std::optional<std::string> findAppFont(std::span<const std::string_view> knownFiles) {
    for (const std::string_view file : knownFiles)
        if (holdsFont(file)) return std::string(file);
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    for (const char* name : {"DejaVu Sans:bold", "DejaVu Sans"})
        if (auto file = match(config.get(), name)) return file;
    return std::nullopt;
}

} // namespace qv
