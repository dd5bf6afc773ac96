// Removal: `cmake [-D PREFIX=...] -P uninstall.cmake` takes away every file the install put in place
// and the app's own folders, for a prefix with a space in its name and for the configured prefix
// under DESTDIR, and keeps the progress where the data folder is the installed share/quorvelle/ (as
// with --prefix ~/.local).

#include "tests/app/driver/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

TEST(Uninstall, RemovesWhatTheInstallPutThereAndKeepsTheProgress) {
    struct Case {
        std::string name;
        std::optional<std::string> prefix; // given to both steps; else the configured one, under DESTDIR
        bool progress;                     // a records file in share/quorvelle/, as with ~/.local
    };
    const fs::path base = fs::temp_directory_path() / ("qv-uninstall-" + std::to_string(::getpid()));
    const std::string spaced = (base / "home of Ana Lu" / ".local").string();
    for (const Case& c : {Case{"a prefix with a space", spaced, true}, Case{"the configured prefix", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base);
        std::vector<std::string> env{"PATH=/usr/bin:/bin"};
        std::vector<std::string> install{"--install", QV_BUILD_DIR};
        std::vector<std::string> uninstall;
        fs::path root;
        if (c.prefix) {
            install.insert(install.end(), {"--prefix", *c.prefix});
            uninstall = {"-D", "PREFIX=" + *c.prefix};
            root = *c.prefix;
        } else {
            env.push_back("DESTDIR=" + (base / "stage").string());
            root = base / "stage" / fs::path(QV_INSTALL_PREFIX).relative_path();
        }
        uninstall.insert(uninstall.end(), {"-P", QV_BUILD_DIR "/uninstall.cmake"});

        ASSERT_EQ(runProgram(QV_CMAKE, install, env, std::chrono::minutes(2)), 0);
        const std::vector<fs::path> installed = filesUnder(root);
        ASSERT_GT(installed.size(), 100u); // the program, its recordings and the desktop's files
        const fs::path records = root / "share/quorvelle/records.sqlite";
        if (c.progress) std::ofstream(records) << "progress";

        ASSERT_EQ(runProgram(QV_CMAKE, uninstall, env, std::chrono::minutes(1)), 0);
        for (const fs::path& file : installed) EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_FALSE(fs::exists(root / "share/quorvelle/recordings"));
        EXPECT_FALSE(fs::exists(root / "share/doc/quorvelle"));
        EXPECT_FALSE(fs::exists(root / "libexec/quorvelle"));
        EXPECT_EQ(fs::is_regular_file(records), c.progress);
        EXPECT_EQ(fs::exists(root / "share/quorvelle"), c.progress);
    }
    fs::remove_all(base);
}

} // namespace
} // namespace qv::test
