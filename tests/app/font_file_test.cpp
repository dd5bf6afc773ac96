// The app's typeface: taken from where the Debian package puts it when a font is there, else from
// fontconfig; a file there that is no font (empty, cut short, something else) does not count.

#include "app/desktop/font_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(FontFile, TheFirstKnownFileThatHoldsAFontElseFontconfigsChoice) {
    const auto fromFontconfig = findAppFont({});
    ASSERT_TRUE(fromFontconfig) << kMissingFontMessage;
    const fs::path root = fs::temp_directory_path() / ("qv-font-file-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const std::string font = (root / "font.ttf").string();
    fs::copy_file(*fromFontconfig, font, fs::copy_options::overwrite_existing);
    const std::string empty = (root / "empty.ttf").string();
    std::ofstream(empty).flush();
    const std::string cut = (root / "cut.ttf").string();
    std::ofstream(cut) << "tr";
    const std::string text = (root / "text.ttf").string();
    std::ofstream(text) << "not a font at all";
    const std::string missing = (root / "missing.ttf").string();

    struct Case {
        std::string what;
        std::vector<std::string_view> known;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a font at the first place", {font, missing}, font},
        {"none of the others is a font", {missing, empty, cut, text, font}, font},
        {"no font at any place", {missing, empty, text}, *fromFontconfig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(findAppFont(c.known), c.expected);
    }
    fs::remove_all(root);
}

TEST(FontFile, TheDebianPackagesFileIsTakenWhereItIsInstalled) {
    const std::string bold(kPackagedFontFiles[0]);
    if (!fs::exists(bold)) GTEST_SKIP() << bold << " is not installed";
    EXPECT_EQ(findAppFont(), bold);
    EXPECT_EQ(findAppFont({}), bold) << "fontconfig chooses the same file";
}

} // namespace
} // namespace qv
