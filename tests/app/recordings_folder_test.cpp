// Where the app looks for its recordings: the variable alone when set, else the installed folder
// beside the program, else (a build run in place) the folder the build's pointer file names.

#include "app/desktop/recordings_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The file whose presence marks a folder as holding the recordings. `withRecordings` creates it
// and each search is given it.
constexpr const char* kProbe = "effects/click.wav";
// Relative to the program's folder: from `usr/bin` it leads to `usr/share/quorvelle/recordings`.
constexpr const char* kFromBin = "../share/quorvelle/recordings";

class RecordingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time out of each other's
        // tree; the removal below clears what a stopped run with the same id may have left.
        root_ = fs::temp_directory_path() / ("qv-recordings-" + std::to_string(::getpid()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path folder(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    fs::path withRecordings(const std::string& relative) {
        const fs::path f = root_ / relative;
        // The probe lies in a subfolder, and opening an output stream creates no directories.
        fs::create_directories((f / kProbe).parent_path());
        std::ofstream(f / kProbe) << "RIFF";
        return f;
    }
    // The content is read relative to `exeFolder`: `../recordings` in `build/app` names
    // `build/recordings`. The temporary stream closes at the end of the statement, so the text is
    // on disk before a search starts.
    void pointer(const std::string& exeFolder, const std::string& content) {
        std::ofstream(folder(exeFolder) / kBuildTreeRecordingsFile) << content;
    }

    fs::path root_;
};

TEST_F(RecordingsFolderTest, EachPlaceInTurn) {
    // An installed program, and a build tree whose pointer file names its recordings.
    withRecordings("usr/share/quorvelle/recordings");
    folder("usr/bin");
    withRecordings("build/recordings");
    pointer("build/app", "../recordings\n");
    withRecordings("elsewhere");
    folder("empty");
    withRecordings("half/share/quorvelle");  // a folder above the right one does not count
    folder("half/bin");

    // Paths are relative to `root_`. No `variable` means unset, which differs from set but empty;
    // no `found` means the search must fail. `looked` lists the places in the order they are
    // tried.
    struct Case {
        const char* what;
        std::string exe;
        std::optional<std::string> variable;
        std::optional<std::string> found;
        std::vector<std::string> looked;
    };
    const std::vector<Case> cases{
        {"installed", "usr/bin", std::nullopt, "usr/share/quorvelle/recordings", {"usr/share/quorvelle/recordings"}},
        {"build run in place", "build/app", std::nullopt, "build/recordings",
         {"build/share/quorvelle/recordings", "build/recordings"}},
        {"variable wins over the installed folder", "usr/bin", "elsewhere", "elsewhere", {"elsewhere"}},
        {"variable naming nothing: no fallback", "usr/bin", "empty", std::nullopt, {"empty"}},
        {"empty variable is unset", "usr/bin", "", "usr/share/quorvelle/recordings", {"usr/share/quorvelle/recordings"}},
        {"installed folder without the recordings", "half/bin", std::nullopt, std::nullopt,
         {"half/share/quorvelle/recordings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty value must stay empty, since joining it to `root_` would give a non-empty path.
        // The local string also keeps the `c_str()` pointer valid through the call.
        const std::string variable = c.variable ? (c.variable->empty() ? "" : (root_ / *c.variable).string()) : "";
        const auto search =
            findRecordings(root_ / c.exe, c.variable ? variable.c_str() : nullptr, kFromBin, kProbe);
        // Stops here on a mismatch, so the dereference below never meets an empty optional.
        ASSERT_EQ(search.folder.has_value(), c.found.has_value());
        if (c.found) {
            EXPECT_EQ(*search.folder, root_ / *c.found);
        }
        std::vector<fs::path> looked;
        for (const auto& l : c.looked) looked.push_back(root_ / l);
        // Compares order and length too, so an extra place tried fails the case. Paths compare by
        // their text, so `..` must already be resolved: `build/app/../recordings` would not equal
        // `build/recordings`.
        EXPECT_EQ(search.looked, looked);
    }
}

TEST_F(RecordingsFolderTest, TheBuildTreeStillWorksWhenMovedAndOnlyThroughItsPointerFile) {
    withRecordings("moved/recordings");
    pointer("moved/app", "../recordings\n");
    EXPECT_EQ(findRecordings(root_ / "moved/app", nullptr, kFromBin, kProbe).folder, root_ / "moved/recordings");

    // Recordings beside a program are not looked for without the pointer file, nor through a broken one.
    withRecordings("plain/recordings");
    folder("plain/app");
    EXPECT_FALSE(findRecordings(root_ / "plain/app", nullptr, kFromBin, kProbe).folder);
    pointer("broken/app", "../gone\n");
    const auto broken = findRecordings(root_ / "broken/app", nullptr, kFromBin, kProbe);
    EXPECT_FALSE(broken.folder);
    // Guards the index below. The pointer's target comes second, after the installed folder, and
    // is listed even though it does not exist.
    ASSERT_EQ(broken.looked.size(), 2u);
    EXPECT_EQ(broken.looked[1], root_ / "broken/gone");
    // An empty pointer file adds no place, leaving only the installed folder.
    pointer("blank/app", "");
    EXPECT_EQ(findRecordings(root_ / "blank/app", nullptr, kFromBin, kProbe).looked.size(), 1u);
}

TEST_F(RecordingsFolderTest, TheMessageIsOneLineNamingEveryPlaceAndTheVariable) {
    pointer("build/app", "../recordings\n");
    const auto search = findRecordings(root_ / "build/app", nullptr, kFromBin, kProbe);
    const std::string message = missingRecordingsMessage(search);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    for (const auto& place : search.looked) EXPECT_NE(message.find(place.string()), std::string::npos) << message;
    EXPECT_NE(message.find(kRecordingsVariable), std::string::npos) << message;

    // An empty path stands for a program folder that could not be found: there is nothing to
    // resolve `kFromBin` against, so no place is tried.
    const auto unknown = findRecordings(fs::path(), nullptr, kFromBin, kProbe);
    EXPECT_FALSE(unknown.folder);
    EXPECT_TRUE(unknown.looked.empty());
    EXPECT_NE(missingRecordingsMessage(unknown).find("unknown"), std::string::npos);
}

// Needs no folder tree, so it uses plain `TEST`; GoogleTest does not allow `TEST` and `TEST_F`
// under one suite name, hence the different one.
TEST(RecordingsFolder, TheRunningProgramsFolderIsItsOwn) {
    const auto folder = executableFolder();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(fs::is_directory(*folder));
    EXPECT_TRUE(folder->is_absolute());
}

} // namespace
} // namespace qv
