// The real program as a desktop program on this system is expected to behave: --help and --version
// answered with no window and nothing written, other arguments refused; one line of its own when
// the display cannot be opened; a window whose class is the desktop entry's id; and nothing
// written outside its data folder but what the sound library keeps for itself.

#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/e2e_limits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every file and folder under `folder`, relative to it.
std::vector<std::string> everythingIn(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        out.push_back(it->path().lexically_relative(folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

class DesktopCitizenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "quorvelle-citizen-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(tmpl.data()));
        folder = tmpl;
        fs::create_directories(folder / "home");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    struct Run {
        std::optional<int> status;
        std::string out, err;
    };

    // The program run to its end with `args`, its two outputs apart, in a home of its own.
    Run run(const std::vector<std::string>& args, std::vector<std::string> environment) {
        environment.push_back("HOME=" + (folder / "home").string());
        environment.push_back("PATH=/usr/bin:/bin");
        for (auto& e : sanitizerEnvironment()) environment.push_back(std::move(e));
        const fs::path out = folder / "out.txt", err = folder / "err.txt";
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Run result;
        {
            ChildProcess program(QV_APP_PATH, args, environment, out, {{errFd, 2}});
            close(errFd);
            result.status = program.waitFor(kPatience);
        }
        result.out = readText(out);
        result.err = readText(err);
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    fs::path folder;
};

// Answered before anything is opened: with no display at all, and nothing made in the home.
TEST_F(DesktopCitizenTest, HelpAndVersionAreAnsweredWithNoWindowAndNothingWrittenAndOtherArgumentsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;  // a pattern for the whole of standard output
        const char* err;  // ... and of standard error
    };
    const std::vector<Case> cases = {
        {{"--version"}, 0, "quorvelle " QV_VERSION "\n", ""},
        {{"--help"}, 0, "Usage: quorvelle \\[--help \\| --version\\]\n(.*\n)+", ""},
        {{"--version", "--help"}, 0, "Usage: quorvelle (.*\n)+", ""},
        {{"--verbose"}, 2, "", "quorvelle: unknown option '--verbose' \\(try 'quorvelle --help'\\)\n"},
        {{"-h"}, 2, "", "quorvelle: unknown option '-h' .*\n"},
        {{"records.sqlite"}, 2, "", "quorvelle: unexpected argument 'records.sqlite' .*\n"},
        // A misspelt option beside --help is refused, not half answered.
        {{"--help", "--versoin"}, 2, "", "quorvelle: unknown option '--versoin' .*\n"},
        // An argument that would break the line is shown as one line.
        {{"two\nlines"}, 2, "", "quorvelle: unexpected argument 'two\\?lines' .*\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Run r = run(c.args, {"XDG_DATA_HOME=" + (folder / "home" / "data").string()});
        ASSERT_TRUE(r.status) << "it did not end";
        EXPECT_EQ(*r.status, c.status) << r.err;
        EXPECT_TRUE(std::regex_match(r.out, std::regex(c.out))) << r.out;
        EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
        EXPECT_EQ(everythingIn(folder / "home"), std::vector<std::string>{}) << "nothing made";
    }
}

// An ssh or su session: a DISPLAY that no longer opens, and no XDG_RUNTIME_DIR. Only the app's own
// line is said, no library's before it.
TEST_F(DesktopCitizenTest, AStaleDisplayInASessionWithoutARuntimeFolderGetsTheAppsOneLineOnly) {
    int free = 4000;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(free))) ++free;
    // Not built from std::to_string: GCC 12 warns falsely (-Wrestrict) on joining it to a literal.
    char name[16];
    std::snprintf(name, sizeof name, ":%d", free);
    const std::string display = name;
    const Run r = run({}, {"DISPLAY=" + display, "XDG_DATA_HOME=" + (folder / "home" / "data").string(),
                           "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(r.status);
    EXPECT_EQ(*r.status, 1);
    EXPECT_EQ(r.out + r.err, "Quorvelle: no display: cannot open DISPLAY=" + display +
                                 "; start it from a desktop session\n");
}

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
};

// A dock matches a window to its launcher by the window's class: the desktop entry's id.
TEST_F(DesktopWindowTest, TheWindowsClassIsTheDesktopEntrysId) {
    AppUnderTest app(QV_APP_PATH);
    app.start();
    const auto window = app.waitForWindow(kPatience);
    ASSERT_TRUE(window) << app.appLog();
    const std::pair<std::string, std::string> entryId{QV_APP_ID, QV_APP_ID};
    EXPECT_EQ(app.screen().windowClass(window->id), entryId);
    app.close();
    EXPECT_EQ(app.process().waitFor(kPatience), std::optional<int>(0)) << app.appLog();
}

// With the system's own sound (not SDL's silent driver) and no XDG_RUNTIME_DIR, as in an ssh
// session: the app writes only its data folder; the sound library's own runtime files, which the
// README names, are the only others.
TEST_F(DesktopWindowTest, NothingIsWrittenOutsideTheDataFolderButTheSoundLibrarysOwnFiles) {
    AppUnderTest app(QV_APP_PATH);
    app.setEnvironment("SDL_AUDIODRIVER", "");
    app.start();
    ASSERT_TRUE(app.waitForWindow(kPatience)) << app.appLog();
    app.close();
    ASSERT_TRUE(app.process().waitFor(kPatience));
    const std::regex allowed(R"((data/quorvelle|data/quorvelle/(app\.lock|records\.sqlite))|)"
                             R"(home/\.config|home/\.config/pulse(/.*)?)");
    for (const char* place : {"data", "home", "cache"}) {
        for (const auto& name : everythingIn(app.folder() / place)) {
            const std::string path = std::string(place) + "/" + name;
            EXPECT_TRUE(std::regex_match(path, allowed)) << path;
        }
    }
}

} // namespace
} // namespace qv::test
