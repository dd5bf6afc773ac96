// The installed app: `cmake --install` into a temporary prefix, with the build tree's recordings moved
// out of reach while it runs, and the installed program in a real window under Xvfb. It names no
// build folder, finds its recordings beside itself (a letter tapped is heard: SDL's disk audio driver
// writes what it plays to a file), and with the recordings pointed elsewhere says once where it
// looked and plays on in silence. Its window shows the same mark as its icons. With no display to
// show it on, it stops at once and says why.

#include "app/desktop/app_icon.h"
#include "app/desktop/renderer.h"
#include "app/desktop/font_file.h"
#include "app/desktop/recordings_folder.h"
#include "shell/drawings/advert.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/reference_picture.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 40s;  // generous: the sanitizer build is slow to start
constexpr double kAlike = 0.9;
constexpr int kTicksToSettle = 12;
const std::string kMissingLine = "no recordings found";

bool heardSomething(const fs::path& rawSound) {
    const std::string bytes = readText(rawSound);
    return bytes.find_first_not_of('\0') != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Moves a folder aside for its lifetime (the test runs alone, so no other test misses it). A folder
// left aside by a run that was killed is put back first.
class OutOfReach {
public:
    explicit OutOfReach(fs::path folder) : folder_(std::move(folder)), aside_(folder_.string() + ".out-of-reach") {
        putBack();
        fs::rename(folder_, aside_);
    }
    ~OutOfReach() { putBack(); }
    static void putBack(const fs::path& folder) {
        std::error_code ignored;
        if (!fs::exists(folder) && fs::exists(folder.string() + ".out-of-reach"))
            fs::rename(folder.string() + ".out-of-reach", folder, ignored);
    }
    OutOfReach(const OutOfReach&) = delete;
    OutOfReach& operator=(const OutOfReach&) = delete;

private:
    void putBack() { putBack(folder_); }
    fs::path folder_;
    fs::path aside_;
};

class InstalledAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = fs::temp_directory_path() / ("qv-prefix-" + std::to_string(::getpid()));
        fs::remove_all(prefix_);
        OutOfReach::putBack(fs::path(QV_BUILD_DIR) / "recordings");
        installStatus_ = runProgram(QV_CMAKE, {"--install", QV_BUILD_DIR, "--prefix", prefix_.string()},
                                    {"PATH=/usr/bin:/bin"}, std::chrono::minutes(2));
    }
    static void TearDownTestSuite() { fs::remove_all(prefix_); }

    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(font) << kMissingFontMessage;
        ASSERT_EQ(installStatus_, 0) << "cmake --install failed";
    }

    static fs::path program() { return prefix_ / "bin" / "quorvelle"; }

    // Starts the installed app, waits on its main menu, opens the letter sounds and taps the letter A,
    // which says its name. `icon` gets the window's icon on the way.
    void tapTheLetterA(AppUnderTest& app, WindowIcon& icon) {
        app.start();
        const auto window = app.waitForWindow(kPatience);
        ASSERT_TRUE(window) << app.appLog();
        App reference;
        ASSERT_NO_FATAL_FAILURE(reference.reachMainMenu("BtnAccess_1"));
        reference.tick(kTicksToSettle);
        ASSERT_NO_FATAL_FAILURE(waitForReference(app, reference, "main menu"));
        icon = app.screen().icon(window->id);
        app.clickStage(App::centreOf(*reference.button("BtnAccess_1")).value());
        reference.mustTap("BtnAccess_1");
        ASSERT_TRUE(reference.tickUntil([&] { return reference.button("selectABtn") != nullptr; }, 200));
        reference.tick(kTicksToSettle);
        ASSERT_NO_FATAL_FAILURE(waitForReference(app, reference, "letter-sounds"));
        app.clickStage(App::centreOf(*reference.button("selectABtn")).value());
    }

    void waitForReference(AppUnderTest& app, App& reference, const std::string& what) {
        const Image expected = referencePicture(reference.runtime(), *font);
        // The advert area depends on the site's answers, which the headless app does not get.
        const std::vector<Rect> advertArea{
            {art::kAdvertRect.x - 4, art::kAdvertRect.y - 4, art::kAdvertRect.w + 8, art::kAdvertRect.h + 8}};
        auto [shot, ok] =
            app.waitForShot([&](const Image& s) { return likeness(s, expected, advertArea) > kAlike; }, kPatience);
        ASSERT_TRUE(ok) << "the window never showed the " << what << "; likeness "
                        << likeness(shot, expected, advertArea) << "\n" << app.appLog();
    }

    static void closeCleanly(AppUnderTest& app) {
        app.close();
        EXPECT_EQ(app.process().waitFor(kPatience), 0) << app.appLog();
    }

    std::optional<std::string> font = findAppFont();
    static inline fs::path prefix_;
    static inline int installStatus_ = -1;
};

TEST_F(InstalledAppTest, InstallsInTheGnuLayoutAndNamesNoBuildFolder) {
    const std::string id = QV_APP_ID;
    for (const fs::path& file : {fs::path("bin/quorvelle"), fs::path("share/applications") / (id + ".desktop"),
                                 fs::path("share/metainfo") / (id + ".metainfo.xml"),
                                 fs::path("share/icons/hicolor/scalable/apps") / (id + ".svg"),
                                 fs::path("share/icons/hicolor/48x48/apps") / (id + ".png"),
                                 fs::path("share/icons/hicolor/128x128/apps") / (id + ".png"),
                                 fs::path("share/icons/hicolor/256x256/apps") / (id + ".png")})
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    EXPECT_TRUE(fs::is_directory(prefix_ / "share/quorvelle/recordings"));
    EXPECT_FALSE(fs::exists(prefix_ / "bin" / kBuildTreeRecordingsFile));

    // The menu starts the installed program by its full path, whatever PATH holds.
    const std::string entry = readText(prefix_ / "share/applications" / (id + ".desktop"));
    EXPECT_NE(entry.find("\nExec=" + program().string() + "\n"), std::string::npos) << entry;
    if (const auto validate = findProgram("desktop-file-validate")) {
        EXPECT_EQ(runProgram(validate->string(), {(prefix_ / "share/applications" / (id + ".desktop")).string()}, {},
                             std::chrono::minutes(1)),
                  0);
    }

    // Debug information names the folder it was built in; the program itself must not.
    const auto objcopy = findProgram("objcopy");
    ASSERT_TRUE(objcopy) << "objcopy (binutils) is not installed";
    const fs::path stripped = prefix_ / "quorvelle.stripped";
    ASSERT_EQ(runProgram(objcopy->string(), {"--strip-debug", program().string(), stripped.string()}, {},
                         std::chrono::minutes(1)),
              0);
    EXPECT_EQ(readText(stripped).find(QV_BUILD_DIR), std::string::npos) << "the installed program names the build folder";
}

TEST_F(InstalledAppTest, WithoutADisplayStopsAtOnceSayingWhatIsMissing) {
    // No display at all, and one that is set but not there (no X server has that number).
    const fs::path folder = prefix_ / "no-display";
    fs::create_directories(folder);
    struct Case {
        std::string display;
        std::string names;
    };
    for (const Case& c : {Case{"", "DISPLAY"}, Case{":4091", "DISPLAY=:4091"}}) {
        SCOPED_TRACE(c.display);
        ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X4091"));
        std::vector<std::string> env{"HOME=" + folder.string(), "XDG_DATA_HOME=" + folder.string(),
                                     "SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + folder.string()};
        if (!c.display.empty()) env.push_back("DISPLAY=" + c.display);
        const fs::path output = folder / "output.log";
        ChildProcess app(program().string(), {}, env, output);
        EXPECT_EQ(app.waitFor(kPatience), 1);
        const std::string said = readText(output);
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_NE(said.find(c.names), std::string::npos) << said;
    }
}

TEST_F(InstalledAppTest, FindsItsRecordingsBesideItselfAndShowsItsMark) {
    OutOfReach away(fs::path(QV_BUILD_DIR) / "recordings");
    AppUnderTest app(program());
    const fs::path sound = app.folder() / "sound.raw";
    app.setEnvironment("SDL_AUDIODRIVER", "disk");
    app.setEnvironment("SDL_DISKAUDIOFILE", sound.string());
    WindowIcon icon;
    ASSERT_NO_FATAL_FAILURE(tapTheLetterA(app, icon));
    // The window's icon is the app's mark, as the PNG icons are drawn.
    ASSERT_GT(icon.w, 0) << "the window has no icon";
    EXPECT_EQ(icon.h, icon.w);
    Renderer painter(nullptr, *font);
    const IconPixels mark = drawAppIcon(icon.w, painter);
    EXPECT_TRUE(icon.argb == mark.argb) << "the window's icon is not the app's mark";
    EXPECT_TRUE(waitUntil([&] { return heardSomething(sound); }, kPatience)) << app.appLog();
    EXPECT_EQ(app.appLog().find(kMissingLine), std::string::npos) << app.appLog();
    closeCleanly(app);
}

TEST_F(InstalledAppTest, WithoutRecordingsSaysWhereItLookedOnceAndPlaysOnSilently) {
    AppUnderTest app(program());
    const fs::path sound = app.folder() / "sound.raw";
    const fs::path nowhere = app.folder() / "nowhere";
    app.setEnvironment("SDL_AUDIODRIVER", "disk");
    app.setEnvironment("SDL_DISKAUDIOFILE", sound.string());
    app.setEnvironment(kRecordingsVariable, nowhere.string());
    WindowIcon icon;
    ASSERT_NO_FATAL_FAILURE(tapTheLetterA(app, icon));
    // The tap still counts: the letter's page plays on (its letter grows), without a sound.
    App reference;
    ASSERT_NO_FATAL_FAILURE(reference.reachMainMenu("BtnAccess_1"));
    reference.tick(kTicksToSettle);
    reference.mustTap("BtnAccess_1");
    ASSERT_TRUE(reference.tickUntil([&] { return reference.button("selectABtn") != nullptr; }, 200));
    reference.tick(kTicksToSettle);
    reference.mustTap("selectABtn");
    reference.tick(kTicksToSettle);
    ASSERT_NO_FATAL_FAILURE(waitForReference(app, reference, "letter A"));
    closeCleanly(app);
    const std::string log = app.appLog();
    EXPECT_EQ(count(log, kMissingLine), 1u) << log;
    EXPECT_NE(log.find(nowhere.string()), std::string::npos) << log;
    EXPECT_FALSE(heardSomething(sound));
}

} // namespace
} // namespace qv::test
