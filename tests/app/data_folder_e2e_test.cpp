// The real app in a real window, on a data folder it cannot use and on a folder another copy owns:
// the first still opens and plays, with one line saying where it could not save; the second brings
// the first's window to the front and ends, while the first plays on.

#include "app/desktop/font_file.h"
#include "shell/drawings/advert.h"
#include "platform/desktop/data_folder_claim.h"
#include "platform/records/sqlite_records.h"
#include "shell/player_info.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/e2e_limits.h"
#include "tests/app/driver/reference_picture.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) out.push_back(line);
    return out;
}

class DataFolderAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(font) << kMissingFontMessage;
    }

    // The advert area follows the site's answers, which the headless app does not get.
    const std::vector<Rect> advertArea{
        {art::kAdvertRect.x - 4, art::kAdvertRect.y - 4, art::kAdvertRect.w + 8, art::kAdvertRect.h + 8}};

    // The window shows the main menu, as `reference` (the headless app) has it once started.
    void waitForTheMainMenu(AppUnderTest& app, App& reference) {
        ASSERT_TRUE(app.waitForWindow(kPatience)) << app.appLog();
        reference.start();
        reference.tick(kTicksToMainMenu);
        const Image menu = referencePicture(reference.runtime(), *font);
        ASSERT_TRUE(app.waitForShot([&](const Image& s) { return likeness(s, menu, advertArea) > kAlike; }, kPatience).second)
            << "the window never showed the main menu\n" << app.appLog();
    }

    // A tap on the button in the window and in `reference`, and the window showing what it shows then.
    void tapAndWait(AppUnderTest& app, App& reference, const char* button, const std::vector<Rect>& unlike = {}) {
        app.clickStage(App::centreOf(*reference.button(button)).value());
        ASSERT_TRUE(reference.tap(button));
        reference.tick(kTicksToSettle);
        const Image after = referencePicture(reference.runtime(), *font);
        ASSERT_TRUE(app.waitForShot([&](const Image& s) { return likeness(s, after, unlike) > kAlike; }, kPatience).second)
            << "a tap on " << button << " did not show what it should\n" << app.appLog();
    }

    // The window shows the main menu, a tap opens the score board and another goes home again (the
    // step that saves every record), as the headless app has them.
    void playToTheScoreBoardAndBack(AppUnderTest& app) {
        App reference;
        waitForTheMainMenu(app, reference);
        if (HasFatalFailure()) return;

        const auto tap = [&](const char* button) {
            const Rect box = reference.button(button)->bounds().value();
            app.clickStage({box.x + box.w / 2, box.y + box.h / 2});
            ASSERT_TRUE(reference.tap(button));
            reference.tick(kTicksToSettle);
        };
        tap("BtnMoreGames");
        const Image board = referencePicture(reference.runtime(), *font);
        ASSERT_TRUE(app.waitForShot([&](const Image& s) { return likeness(s, board, {}) > kAlike; }, kPatience).second)
            << "a tap did not open the score board\n" << app.appLog();
        tap("myMainMenuMainMnu");
        const Image home = referencePicture(reference.runtime(), *font);
        ASSERT_TRUE(app.waitForShot([&](const Image& s) { return likeness(s, home, advertArea) > kAlike; }, kPatience).second)
            << "a tap did not go home again\n" << app.appLog();
    }

    std::optional<std::string> font = findAppFont();
};

TEST_F(DataFolderAppTest, ADataFolderThatCannotBeMadeStillOpensAndPlaysAndSaysWhereItCouldNotSave) {
    AppUnderTest app(QV_APP_PATH);
    // The data home is a file, so the app's folder cannot be made in it.
    const auto notAFolder = app.folder() / "data-home-is-a-file";
    std::ofstream(notAFolder) << "not a folder";
    app.setEnvironment("XDG_DATA_HOME", notAFolder.string());
    app.start();
    playToTheScoreBoardAndBack(app);

    app.close();
    const auto status = app.process().waitFor(kPatience);
    ASSERT_TRUE(status) << "the app did not end when its window was closed";
    EXPECT_EQ(*status, 0) << app.appLog();
    const auto said = linesWith(app.appLog(), notAFolder.string());
    ASSERT_EQ(said.size(), 1u) << app.appLog();
    EXPECT_NE(said[0].find("in memory"), std::string::npos) << said[0];
    // Read among other programs' lines (a terminal, the session's log): the line names the app.
    EXPECT_TRUE(said[0].starts_with("Quorvelle: ")) << said[0];
    EXPECT_EQ(readText(notAFolder), "not a folder");
}

// A visit counted in an activity and then the app closed there, in each way but a crash: the count
// is saved as the way home would have saved it, and the next start finds it.
TEST_F(DataFolderAppTest, ClosingTheAppInsideAnActivitySavesItsVisit) {
    struct Way {
        const char* what;
        std::function<void(AppUnderTest&)> quit;
    };
    const std::vector<Way> ways = {
        {"the window closed", [](AppUnderTest& app) { app.close(); }},
        {"SIGTERM", [](AppUnderTest& app) { ASSERT_EQ(::kill(app.process().pid(), SIGTERM), 0); }},
        {"SIGINT (Ctrl+C)", [](AppUnderTest& app) { ASSERT_EQ(::kill(app.process().pid(), SIGINT), 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        AppUnderTest app(QV_APP_PATH);
        app.start();
        App reference;
        waitForTheMainMenu(app, reference);
        if (HasFatalFailure()) return;
        tapAndWait(app, reference, "BtnAccess_5");
        if (HasFatalFailure()) return;
        ASSERT_EQ(reference.field("animalCount"), "1") << "the visit is counted on entry";

        way.quit(app);
        const auto status = app.process().waitFor(kPatience);
        ASSERT_TRUE(status) << "the app did not end";
        EXPECT_EQ(*status, 0) << app.appLog();
        struct Quiet : Log {
            void line(const std::string&) override {}
        } quiet;
        SqliteRecords saved(app.recordsFile().string(), quiet);
        EXPECT_EQ(saved.get("myAnimalCount", shell::kRecordProperty), std::optional<std::string>("1")) << app.appLog();
        EXPECT_EQ(saved.get("myLaunchCount", shell::kRecordProperty), std::optional<std::string>("0"))
            << "every field, as the way home writes them";
    }
}

// A second start brings the open window to the front: the second copy asks the first, says so in
// one line and ends by itself (a box would wait for a person), while the first plays on and saves.
TEST_F(DataFolderAppTest, ASecondCopyBringsTheFirstsWindowToTheFrontAndEndsWithoutABox) {
    AppUnderTest app(QV_APP_PATH);
    if (!app.startWindowManager()) GTEST_SKIP() << "openbox is not installed";
    app.start();
    const auto window = app.waitForWindow(kPatience);
    ASSERT_TRUE(window) << app.appLog();
    // Another program's window in front, with the keyboard.
    const WindowId other = app.screen().makeWindow("another program");
    app.screen().activate(other);
    ASSERT_TRUE(waitUntil([&] { return app.screen().activeWindow() == other; }, kPatience));

    const auto secondLog = app.folder() / "second.log";
    auto second = app.startAnother(secondLog);
    const auto status = second->waitFor(kPatience);
    ASSERT_TRUE(status) << "the second copy did not end by itself\n" << readText(secondLog);
    EXPECT_EQ(*status, 1) << readText(secondLog);
    EXPECT_EQ(readText(secondLog), "Quorvelle: already open (process " + std::to_string(app.process().pid()) + ") on " +
                                       (app.folder() / "data" / "quorvelle").string() +
                                       "; its window is brought to the front\n");
    EXPECT_TRUE(waitUntil([&] { return app.screen().activeWindow() == window->id; }, kPatience))
        << "the first copy's window was not brought to the front";

    // The first copy plays on, and saves every record when its window closes.
    ASSERT_TRUE(app.process().running());
    playToTheScoreBoardAndBack(app);
    app.close();
    const auto firstStatus = app.process().waitFor(kPatience);
    ASSERT_TRUE(firstStatus);
    EXPECT_EQ(*firstStatus, 0) << app.appLog();
    struct Quiet : Log {
        void line(const std::string&) override {}
    } quiet;
    SqliteRecords saved(app.recordsFile().string(), quiet);
    for (const auto& field : shell::kHolderFields)
        EXPECT_EQ(saved.get(field.record, shell::kRecordProperty), std::optional<std::string>(field.initial))
            << field.record;
}

// A lock whose holder the system does not name (as for a copy in a sandbox of its own): the second
// copy cannot ask it, so it says so in a box short enough for a 1,024 px screen, and ends once a
// person closed it.
TEST_F(DataFolderAppTest, ASecondCopyThatCannotReachTheFirstSaysSoInABoxThatFitsASmallScreen) {
    AppUnderTest app(QV_APP_PATH);
    const auto folder = app.folder() / "data" / "quorvelle";
    std::filesystem::create_directories(folder);
    const int fd = ::open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);
    app.start();
    const auto box = app.screen().waitForWindow(kAnotherCopyTitle, kPatience);
    ASSERT_TRUE(box) << "no message box\n" << app.appLog();
    EXPECT_GE(box->x, 0);
    EXPECT_LE(box->x + box->w, kScreenWidth) << "the box is " << box->w << " px wide";
    EXPECT_LE(box->y + box->h, kScreenHeight) << "the box is " << box->h << " px high";
    app.screen().close(box->id);
    const auto status = app.process().waitFor(kPatience);
    ASSERT_TRUE(status) << "it did not end once the box was closed";
    EXPECT_EQ(*status, 1);
    const auto said = linesWith(app.appLog(), "already open");
    ASSERT_EQ(said.size(), 1u) << app.appLog();
    EXPECT_NE(said[0].find("cannot reach"), std::string::npos) << said[0];
    ::close(fd);
}

TEST_F(DataFolderAppTest, ACopyThatWasKilledLeavesTheFolderFreeForTheNextStart) {
    AppUnderTest app(QV_APP_PATH);
    app.start();
    ASSERT_TRUE(app.waitForWindow(kPatience)) << app.appLog();
    ASSERT_EQ(::kill(app.process().pid(), SIGKILL), 0);
    ASSERT_TRUE(app.process().waitFor(kPatience));
    // Its window goes with it, so the one looked for below is the next copy's.
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (app.screen().waitForWindow("Quorvelle", 0ms) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);

    const auto nextLog = app.folder() / "next.log";
    auto next = app.startAnother(nextLog);
    EXPECT_TRUE(app.screen().waitForWindow("Quorvelle", kPatience)) << readText(nextLog);
    EXPECT_TRUE(next->running()) << readText(nextLog);
    EXPECT_TRUE(linesWith(readText(nextLog), "already open").empty()) << readText(nextLog);
}

} // namespace
} // namespace qv::test
