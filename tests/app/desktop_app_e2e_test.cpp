// The whole app in a real window under Xvfb: it opens, plays its opening into the main menu, shows
// the maker's banner from a site on 127.0.0.1 and hands a tapped link to the system browser, opens
// the score board (each row with only the star slots it can fill), keeps its stage letterboxed when the window changes shape, saves on the way back,
// and ends cleanly when the window is closed, leaving the fifteen records behind.
//
// What the window shows is compared with the same state of the app run headless and drawn by the
// same renderer on SDL's software renderer.

#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "shell/drawings/advert.h"
#include "shell/drawings/screens.h"
#include "shell/advert_area.h"
#include "shell/player_info.h"
#include "shell/score_board.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/e2e_limits.h"
#include "tests/app/driver/reference_picture.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

const std::string kLink = "http://www.quorvelle-kids.example/more-games.html";

std::string page(const std::string& title) {
    return "<html><head><title>" + title + "</title></head><body><a href=\"" + kLink + "\">more</a></body></html>";
}

std::map<std::string, std::string> records(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, value FROM records WHERE property = ?1", -1, &select, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(select, 1, shell::kRecordProperty.data(), static_cast<int>(shell::kRecordProperty.size()),
                              SQLITE_TRANSIENT);
            while (sqlite3_step(select) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return out;
}

class DesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(font) << kMissingFontMessage;
        std::filesystem::create_directories(QV_E2E_SHOT_DIR);
    }
    // Shots are kept in the build tree for a person to look at.
    static void keep(const Image& image, const std::string& name) {
        image.savePpm(std::filesystem::path(QV_E2E_SHOT_DIR) / (name + ".ppm"));
    }

    std::optional<std::string> font = findAppFont();
};

TEST_F(DesktopAppTest, MenuBannerScoreBoardLetterboxAndCloseInARealWindow) {
    AppUnderTest app(QV_APP_PATH);
    app.site().page("/", "<html><head><title>Maker</title></head></html>");
    app.site().page(std::string(shell::kProductPagePath), page("Quorvelle on the web"));
    app.site().page(std::string(shell::kMobilePagePath), page("More for small hands"));
    app.start();

    // The window opens at the stage's size: the screen has room for it.
    const auto window = app.waitForWindow(kPatience);
    ASSERT_TRUE(window) << app.appLog();
    EXPECT_EQ(window->w, 800);
    EXPECT_EQ(window->h, 480);

    // The same app headless, step for step, gives the pictures to expect.
    App reference;
    reference.start();
    reference.tick(kTicksToMainMenu);
    // The advert area changes with the site's answers, which the headless app does not get: it is
    // left out of the comparison, with the banner's frame just outside the web view's rectangle.
    const std::vector<Rect> advertArea{
        {art::kAdvertRect.x - 4, art::kAdvertRect.y - 4, art::kAdvertRect.w + 8, art::kAdvertRect.h + 8}};
    {
        const Image menu = referencePicture(reference.runtime(), *font);
        keep(menu, "expected-main-menu");
        auto [shot, ok] = app.waitForShot([&](const Image& s) { return likeness(s, menu, advertArea) > kAlike; }, kPatience);
        keep(shot, "main-menu");
        ASSERT_TRUE(ok) << "the window never showed the main menu; likeness " << likeness(shot, menu, advertArea)
                        << "\n" << app.appLog();
    }

    // The site answers, so the banner's tile shows its page's title in the advert rectangle.
    const Rect tileInside{art::kAdvertRect.x + 14, art::kAdvertRect.y + 6, art::kAdvertRect.w - 28, art::kAdvertRect.h - 12};
    const auto bannerShown = [&](const Image& s) {
        return s.share(tileInside, kBannerTileFill) > 0.5 && s.share(tileInside, kBannerTileInk, 40) > 0.005;
    };
    {
        auto [shot, ok] = app.waitForShot(bannerShown, kPatience);
        keep(shot, "main-menu-with-banner");
        ASSERT_TRUE(ok) << "no banner; the site saw:\n" << ::testing::PrintToString(app.site().requests());
    }
    // A tap on it hands the page's link to the system browser, once, and the banner's page comes back.
    app.clickStage({art::kAdvertRect.x + art::kAdvertRect.w / 2, art::kAdvertRect.y + art::kAdvertRect.h / 2});
    ASSERT_TRUE(waitUntil([&] { return !app.browserLog().empty(); }, kPatience)) << app.appLog();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(app.browserLog(), kLink + "\n");
    EXPECT_NE(app.appLog().find(std::string(shell::kRemovingAdvert)), std::string::npos);
    EXPECT_TRUE(app.waitForShot(bannerShown, kPatience).second);

    // The score board's button, where the headless app has it.
    app.clickStage(App::centreOf(*reference.button("BtnMoreGames")).value());
    ASSERT_TRUE(reference.tap("BtnMoreGames"));
    reference.tick(kTicksToSettle);
    const Image board = referencePicture(reference.runtime(), *font);
    keep(board, "expected-score-board");
    {
        auto [shot, ok] = app.waitForShot([&](const Image& s) { return likeness(s, board, {}) > kAlike; }, kPatience);
        keep(shot, "score-board");
        ASSERT_TRUE(ok) << "no score board; likeness " << likeness(shot, board, {});
        EXPECT_TRUE(shot.anyNot(shot.at(0, 0), 10));  // not one flat colour
        // Each row draws only the star slots its stars can fill: its last slot is drawn, and past it the
        // row is bare. The counts are written out here, not worked out by the board's own rule.
        const std::map<std::string, int> slotsOf = {
            {"StarSounds", 4},  {"StarSpelling", 4},   {"StarLowerCase", 2}, {"StarUpperCase", 2},
            {"StarNumbers", 2}, {"StarPopBalloon", 3}, {"StarAnimals", 3},   {"StarGaming", 2},
        };
        for (const shell::ScoreStar& s : shell::kScoreStars) {
            const int slots = slotsOf.at(std::string(s.star));
            const double top = art::scoreRowY(s.row) + 12;
            const Rect last{art::scoreStarX(s.slot) + (slots - 1) * 32.0, top, 30, 30};
            EXPECT_LT(shot.share(last, {255, 255, 255, 255}, 4), 0.9) << s.star << " lacks its slot " << slots;
            if (slots == 4) continue;
            const double from = art::scoreStarX(s.slot) + slots * 32.0;
            const Rect past{from, top, std::min(56.0, art::kScoreRowRight - 4 - from), 30};
            EXPECT_GT(shot.share(past, {255, 255, 255, 255}, 4), 0.99) << s.star << " draws a slot it cannot fill";
        }
    }

    // A wider window: the stage keeps its shape between black bars, and taps still land on it.
    app.resize(1000, 480);
    {
        ASSERT_TRUE(waitUntil([&] { return app.place().w == 1000; }, kPatience));
        EXPECT_EQ(app.letterbox().x(), 100);
        auto [shot, ok] = app.waitForShot([&](const Image& s) { return likeness(s, board, {}) > kAlike; }, kPatience);
        EXPECT_TRUE(ok);
        const Image whole = app.shot();
        keep(whole, "score-board-wide-window");
        EXPECT_GT(whole.share({0, 0, 100, 480}, {0, 0, 0, 255}, 4), 0.99);
        EXPECT_GT(whole.share({900, 0, 100, 480}, {0, 0, 0, 255}, 4), 0.99);
    }

    // Home again: the return step saves every record.
    app.clickStage(App::centreOf(*reference.button("myMainMenuMainMnu")).value());
    ASSERT_TRUE(reference.tap("myMainMenuMainMnu"));
    reference.tick(kTicksToSettle);
    {
        const Image menu = referencePicture(reference.runtime(), *font);
        auto [shot, ok] = app.waitForShot([&](const Image& s) { return likeness(s, menu, advertArea) > kAlike; }, kPatience);
        keep(shot, "main-menu-again");
        ASSERT_TRUE(ok) << "not back on the main menu; likeness " << likeness(shot, menu, advertArea);
    }

    // Closing the window ends the app cleanly, with the records on disk.
    app.close();
    const auto status = app.process().waitFor(kPatience);
    ASSERT_TRUE(status) << "the app did not end when its window was closed";
    EXPECT_EQ(*status, 0) << app.appLog();
    const auto saved = records(app.recordsFile());
    EXPECT_EQ(saved.size(), shell::kHolderFields.size());
    for (const auto& field : shell::kHolderFields) {
        const auto it = saved.find(std::string(field.record));
        ASSERT_NE(it, saved.end()) << field.record;
        EXPECT_EQ(it->second, field.initial) << field.record;
    }
    const auto asked = app.site().requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "GET " + std::string(shell::kProductPagePath)), asked.end());
}

} // namespace
} // namespace qv::test
