// The installed app, put in place in both ways it is given out: `cmake --install` into a temporary
// prefix (with a space in its name, as a home folder may have), and the Debian package's contents
// unpacked into a temporary root. The build tree's recordings are moved out of reach while it runs,
// and the installed program runs in a real window under Xvfb. It names no build folder, finds its
// recordings beside itself (a letter tapped is heard: SDL's disk audio driver writes what it plays to
// a file), and with the recordings pointed elsewhere says once where it looked and plays on in
// silence. Its window shows the same mark as its icons, and the maker's banner, fetched by the
// installed fetch program from a site on 127.0.0.1. With no display to show it on, it stops at once
// and says why.

#include "app/desktop/app_icon.h"
#include "app/desktop/renderer.h"
#include "app/desktop/font_file.h"
#include "app/desktop/recordings_folder.h"
#include "shell/advert_area.h"
#include "shell/drawings/advert.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/reference_picture.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

} // namespace

// The two ways (outside the unnamed namespace: the test names name them). Each puts the app under
// `place` and names its prefix there, and the command its menu entry runs.
struct CMakeInstall {
    static constexpr const char* kName = "cmake-install";
    static fs::path prefix(const fs::path& place) { return place / "prefix with space"; }
    static std::optional<std::string> unavailable() { return std::nullopt; }
    static bool install(const fs::path& place) {
        return runProgram(QV_CMAKE, {"--install", QV_BUILD_DIR, "--prefix", prefix(place).string()},
                          {"PATH=/usr/bin:/bin"}, std::chrono::minutes(2)) == 0;
    }
    // The full path, quoted for its space as desktop entries quote.
    static std::string menuCommand(const fs::path& place) {
        std::string quoted = "\"";
        quoted += (prefix(place) / "bin" / "quorvelle").string();
        quoted += '"';
        return quoted;
    }
};

struct DebianPackage {
    static constexpr const char* kName = "debian-package";
    static fs::path prefix(const fs::path& place) { return place / "usr"; }
    static std::optional<std::string> unavailable() {
        if (std::string(QV_DEBIAN_PACKAGE).empty()) return "dpkg-deb or dpkg-shlibdeps is not installed";
        return std::nullopt;
    }
    static bool install(const fs::path& place) {
        return runProgram("dpkg-deb", {"-x", QV_DEBIAN_PACKAGE, place.string()}, {"PATH=/usr/bin:/bin"},
                          std::chrono::minutes(2)) == 0;
    }
    static std::string menuCommand(const fs::path&) { return "/usr/bin/quorvelle"; }
};

namespace {

template <typename Way>
class InstalledAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        place_ = fs::temp_directory_path() / (std::string("qv-") + Way::kName + "-" + std::to_string(::getpid()));
        fs::remove_all(place_);
        if (Way::unavailable()) return;
        OutOfReach::putBack(fs::path(QV_BUILD_DIR) / "recordings");
        installed_ = Way::install(place_);
    }
    static void TearDownTestSuite() { fs::remove_all(place_); }

    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        if (const auto why = Way::unavailable()) GTEST_SKIP() << *why;
        ASSERT_TRUE(font) << kMissingFontMessage;
        ASSERT_TRUE(installed_) << "the install failed";
    }

    static fs::path prefix() { return Way::prefix(place_); }
    static fs::path program() { return prefix() / "bin" / "quorvelle"; }
    static fs::path fetchProgram() { return prefix() / "libexec/quorvelle/quorvelle-fetch"; }

    // Starts the installed app, waits on its main menu, opens the letter sounds and taps the letter A,
    // which says its name. `icon` gets the window's icon on the way.
    void tapTheLetterA(AppUnderTest& app, WindowIcon& icon, bool bannerToo = false) {
        const std::string page = "<html><head><title>Quorvelle on the web</title></head></html>";
        app.site().page("/", page);
        app.site().page(std::string(shell::kProductPagePath), page);
        app.site().page(std::string(shell::kMobilePagePath), page);
        app.start();
        const auto window = app.waitForWindow(kPatience);
        ASSERT_TRUE(window) << app.appLog();
        App reference;
        ASSERT_NO_FATAL_FAILURE(reference.reachMainMenu("BtnAccess_1"));
        reference.tick(kTicksToSettle);
        ASSERT_NO_FATAL_FAILURE(waitForReference(app, reference, "main menu"));
        icon = app.screen().icon(window->id);
        if (bannerToo) {
            ASSERT_NO_FATAL_FAILURE(waitForBanner(app));
        }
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

    // The site answers the probe, so the banner's tile shows its page's title in the advert rectangle.
    static void waitForBanner(AppUnderTest& app) {
        const auto& r = art::kAdvertRect;
        const Rect inside{r.x + 14, r.y + 6, r.w - 28, r.h - 12};
        const bool shown = app.waitForShot([&](const Image& s) {
                                  return s.share(inside, kBannerTileFill) > 0.5 && s.share(inside, kBannerTileInk, 40) > 0.005;
                              },
                              kPatience)
                               .second;
        ASSERT_TRUE(shown) << "no banner; the site saw:\n" << ::testing::PrintToString(app.site().requests()) << app.appLog();
        const auto asked = app.site().requests();
        EXPECT_NE(std::find(asked.begin(), asked.end(), "HEAD /"), asked.end()) << ::testing::PrintToString(asked);
    }

    static void closeCleanly(AppUnderTest& app) {
        app.close();
        EXPECT_EQ(app.process().waitFor(kPatience), 0) << app.appLog();
    }

    std::optional<std::string> font = findAppFont();
    static inline fs::path place_;
    static inline bool installed_ = false;
};

using Ways = ::testing::Types<CMakeInstall, DebianPackage>;
TYPED_TEST_SUITE(InstalledAppTest, Ways);

TYPED_TEST(InstalledAppTest, InstallsInTheGnuLayoutAndNamesNoBuildFolder) {
    const fs::path prefix = TestFixture::prefix();
    const std::string id = QV_APP_ID;
    for (const fs::path& file : {fs::path("bin/quorvelle"), fs::path("libexec/quorvelle/quorvelle-fetch"),
                                 fs::path("share/applications") / (id + ".desktop"),
                                 fs::path("share/metainfo") / (id + ".metainfo.xml"),
                                 fs::path("share/icons/hicolor/scalable/apps") / (id + ".svg"),
                                 fs::path("share/icons/hicolor/48x48/apps") / (id + ".png"),
                                 fs::path("share/icons/hicolor/128x128/apps") / (id + ".png"),
                                 fs::path("share/icons/hicolor/256x256/apps") / (id + ".png"),
                                 fs::path("share/man/man6/quorvelle.6.gz"), fs::path("share/doc/quorvelle/copyright"),
                                 fs::path("share/doc/quorvelle/changelog.gz")})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    EXPECT_TRUE(fs::is_directory(prefix / "share/quorvelle/recordings"));
    EXPECT_FALSE(fs::exists(prefix / "bin" / kBuildTreeRecordingsFile));

    // The menu starts the installed program by its full path, whatever PATH holds.
    const fs::path entryFile = prefix / "share/applications" / (id + ".desktop");
    const std::string entry = readText(entryFile);
    EXPECT_NE(entry.find("\nExec=" + TypeParam::menuCommand(TestFixture::place_) + "\n"), std::string::npos) << entry;
    if (const auto validate = findProgram("desktop-file-validate")) {
        EXPECT_EQ(runProgram(validate->string(), {entryFile.string()}, {}, std::chrono::minutes(1)), 0);
    }

    // Debug information names the folder it was built in; the programs themselves must not.
    const auto objcopy = findProgram("objcopy");
    ASSERT_TRUE(objcopy) << "objcopy (binutils) is not installed";
    const auto readelf = findProgram("readelf");
    ASSERT_TRUE(readelf) << "readelf (binutils) is not installed";
    for (const fs::path& program : {TestFixture::program(), TestFixture::fetchProgram()}) {
        SCOPED_TRACE(program);
        const fs::path stripped = TestFixture::place_ / "stripped";
        ASSERT_EQ(runProgram(objcopy->string(), {"--strip-debug", program.string(), stripped.string()}, {},
                             std::chrono::minutes(1)),
                  0);
        EXPECT_EQ(readText(stripped).find(QV_BUILD_DIR), std::string::npos) << "an installed program names the build folder";
        // libcurl (and the TLS stack under it) is loaded by the fetch program alone, while it runs.
        const fs::path dynamic = TestFixture::place_ / "dynamic.txt";
        ChildProcess read(readelf->string(), {"--dynamic", program.string()}, {"PATH=/usr/bin:/bin"}, dynamic);
        ASSERT_EQ(read.waitFor(std::chrono::minutes(1)), 0);
        EXPECT_EQ(readText(dynamic).find("[libcurl.so") != std::string::npos, program == TestFixture::fetchProgram())
            << readText(dynamic);
    }
}

TYPED_TEST(InstalledAppTest, NamesItsVersionAndOneLicenceEverywhere) {
    const fs::path prefix = TestFixture::prefix();
    const std::string metainfo = readText(prefix / "share/metainfo" / (std::string(QV_APP_ID) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<release version=\"" QV_VERSION "\""), std::string::npos) << metainfo;
    EXPECT_NE(metainfo.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos) << metainfo;
    EXPECT_NE(metainfo.find("<metadata_license>CC0-1.0</metadata_license>"), std::string::npos) << metainfo;
    // Debian's name for the same licence, on every file of the package.
    const std::string copyright = readText(prefix / "share/doc/quorvelle/copyright");
    EXPECT_NE(copyright.find("\nFiles: *\nCopyright: "), std::string::npos) << copyright;
    EXPECT_NE(copyright.find("\nLicense: GPL-3+\n"), std::string::npos) << copyright;
    // The source carries the licence's full text, as Debian keeps it.
    const std::string text = readText(fs::path(QV_SOURCE_DIR) / "COPYING");
    EXPECT_EQ(text.rfind("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3,", 0), 0u);
    if (fs::exists("/usr/share/common-licenses/GPL-3")) {
        EXPECT_TRUE(text == readText("/usr/share/common-licenses/GPL-3")) << "COPYING is not the GPL's text";
    }
}

TYPED_TEST(InstalledAppTest, WithoutADisplayStopsAtOnceSayingWhatIsMissing) {
    // No display at all, and one that is set but not there (no X server has that number).
    const fs::path folder = TestFixture::place_ / "no-display";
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
        ChildProcess app(TestFixture::program().string(), {}, env, output);
        EXPECT_EQ(app.waitFor(kPatience), 1);
        const std::string said = readText(output);
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_NE(said.find(c.names), std::string::npos) << said;
    }
}

TYPED_TEST(InstalledAppTest, FindsItsRecordingsAndFetchProgramBesideItselfAndShowsItsMarkAndBanner) {
    OutOfReach away(fs::path(QV_BUILD_DIR) / "recordings");
    AppUnderTest app(TestFixture::program());
    const fs::path sound = app.folder() / "sound.raw";
    app.setEnvironment("SDL_AUDIODRIVER", "disk");
    app.setEnvironment("SDL_DISKAUDIOFILE", sound.string());
    WindowIcon icon;
    ASSERT_NO_FATAL_FAILURE(this->tapTheLetterA(app, icon, true));
    // The window's icon is the app's mark, as the PNG icons are drawn.
    ASSERT_GT(icon.w, 0) << "the window has no icon";
    EXPECT_EQ(icon.h, icon.w);
    Renderer painter(nullptr, *this->font);
    const IconPixels mark = drawAppIcon(icon.w, painter);
    EXPECT_TRUE(icon.argb == mark.argb) << "the window's icon is not the app's mark";
    EXPECT_TRUE(waitUntil([&] { return heardSomething(sound); }, kPatience)) << app.appLog();
    EXPECT_EQ(app.appLog().find(kMissingLine), std::string::npos) << app.appLog();
    TestFixture::closeCleanly(app);
}

TYPED_TEST(InstalledAppTest, WithoutRecordingsSaysWhereItLookedOnceAndPlaysOnSilently) {
    AppUnderTest app(TestFixture::program());
    const fs::path sound = app.folder() / "sound.raw";
    const fs::path nowhere = app.folder() / "nowhere";
    app.setEnvironment("SDL_AUDIODRIVER", "disk");
    app.setEnvironment("SDL_DISKAUDIOFILE", sound.string());
    app.setEnvironment(kRecordingsVariable, nowhere.string());
    WindowIcon icon;
    ASSERT_NO_FATAL_FAILURE(this->tapTheLetterA(app, icon));
    // The tap still counts: the letter's page plays on (its letter grows), without a sound.
    App reference;
    ASSERT_NO_FATAL_FAILURE(reference.reachMainMenu("BtnAccess_1"));
    reference.tick(kTicksToSettle);
    reference.mustTap("BtnAccess_1");
    ASSERT_TRUE(reference.tickUntil([&] { return reference.button("selectABtn") != nullptr; }, 200));
    reference.tick(kTicksToSettle);
    reference.mustTap("selectABtn");
    reference.tick(kTicksToSettle);
    ASSERT_NO_FATAL_FAILURE(this->waitForReference(app, reference, "letter A"));
    TestFixture::closeCleanly(app);
    const std::string log = app.appLog();
    EXPECT_EQ(count(log, kMissingLine), 1u) << log;
    EXPECT_NE(log.find(nowhere.string()), std::string::npos) << log;
    EXPECT_FALSE(heardSomething(sound));
}

TYPED_TEST(InstalledAppTest, WithoutItsFetchProgramSaysSoOnceAndPlaysOn) {
    OutOfReach away(TestFixture::fetchProgram());
    AppUnderTest app(TestFixture::program());
    WindowIcon icon;
    ASSERT_NO_FATAL_FAILURE(this->tapTheLetterA(app, icon));
    TestFixture::closeCleanly(app);
    const std::string log = app.appLog();
    EXPECT_EQ(count(log, "no quorvelle-fetch found"), 1u) << log;
    EXPECT_NE(log.find(TestFixture::fetchProgram().string()), std::string::npos) << log;
    for (const auto& request : app.site().requests()) ADD_FAILURE() << "the site was asked: " << request;
}

} // namespace
} // namespace qv::test
