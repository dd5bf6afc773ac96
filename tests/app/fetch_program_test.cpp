// Where the app looks for its fetch program: the installed one under libexec/ first, then the one a
// build leaves next to its executable; a file it may not run does not count.

#include "app/desktop/fetch_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFromBin = "../libexec/quorvelle";

TEST(FetchProgram, TheInstalledOneThenTheBuildsThenNone) {
    const fs::path root = fs::temp_directory_path() / ("qv-fetch-program-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto program = [&](const std::string& folder, mode_t mode) {
        fs::create_directories(root / folder);
        const fs::path p = root / folder / kFetchProgramName;
        std::ofstream(p) << "#!/bin/sh\n";
        chmod(p.c_str(), mode);
        return p;
    };
    const fs::path installed = program("usr/libexec/quorvelle", 0755);
    program("usr/bin", 0755); // beside an installed program too: the installed place comes first
    const fs::path built = program("build/app", 0755);
    program("readonly/bin", 0644);
    fs::create_directories(root / "empty/bin");

    EXPECT_EQ(findFetchProgram(root / "usr/bin", kFromBin).program, installed);
    EXPECT_EQ(findFetchProgram(root / "build/app", kFromBin).program, built);
    for (const char* top : {"readonly", "empty"}) {
        SCOPED_TRACE(top);
        const fs::path folder = root / top / "bin";
        const auto search = findFetchProgram(folder, kFromBin);
        EXPECT_TRUE(search.program.empty());
        const std::string line = missingFetchProgramMessage(search);
        EXPECT_NE(line.find((root / top / "libexec/quorvelle" / kFetchProgramName).string()), std::string::npos) << line;
        EXPECT_NE(line.find((folder / kFetchProgramName).string()), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(findFetchProgram("", kFromBin).program.empty()) << "the program's own folder unknown";
    fs::remove_all(root);
}

} // namespace
} // namespace qv
