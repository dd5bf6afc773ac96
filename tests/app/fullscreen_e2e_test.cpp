// Full screen in a real window under Xvfb, with no window manager and under one (openbox): F11 shows
// the whole stage letterboxed on the whole screen, and F11 again brings the window back at its size
// with the whole stage in it.

#include "app/desktop/font_file.h"
#include "shell/drawings/advert.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/reference_picture.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 40s;
constexpr double kAlike = 0.9;
// The full-screen stage is scaled up by the app and back down here: edges of words and lines blur.
constexpr double kAlikeRescaled = 0.7;
constexpr int kTicksToMainMenu = 60;

enum class Manager { None, Openbox };

bool waitUntilPlace(AppUnderTest& app, int w, int h) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end) {
        const WindowPlace p = app.place();
        if (p.w == w && p.h == h) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

class Fullscreen : public ::testing::TestWithParam<Manager> {
protected:
    void SetUp() override {
        if (!AppUnderTest::toolsPresent()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        if (GetParam() == Manager::Openbox && !AppUnderTest::windowManagerPresent())
            GTEST_SKIP() << "openbox is not installed";
        ASSERT_TRUE(font) << kMissingFontMessage;
        std::filesystem::create_directories(QV_E2E_SHOT_DIR);
    }
    std::string name(const std::string& what) const {
        return (GetParam() == Manager::None ? "no-manager-" : "openbox-") + what;
    }
    void keep(const Image& image, const std::string& what) const {
        image.savePpm(std::filesystem::path(QV_E2E_SHOT_DIR) / (name(what) + ".ppm"));
    }
    std::optional<std::string> font = findAppFont();
};

TEST_P(Fullscreen, F11ShowsTheWholeStageOnTheWholeScreenAndF11AgainBringsTheWindowBack) {
    AppUnderTest app(QV_APP_PATH);
    if (GetParam() == Manager::Openbox) {
        ASSERT_TRUE(app.startWindowManager()) << "openbox did not start";
    }
    app.start();
    const auto window = app.waitForWindow(kPatience);
    ASSERT_TRUE(window) << app.appLog();

    App reference;
    reference.start();
    reference.tick(kTicksToMainMenu);
    const Image menu = referencePicture(reference.runtime(), *font);
    // The banner's place changes with the site's answers; it is left out.
    const std::vector<Rect> advert{
        {art::kAdvertRect.x - 4, art::kAdvertRect.y - 4, art::kAdvertRect.w + 8, art::kAdvertRect.h + 8}};
    const auto showsMenu = [&](const Image& s) { return likeness(s, menu, advert) > kAlike; };
    const auto showsMenuRescaled = [&](const Image& s) { return likeness(s, menu, advert) > kAlikeRescaled; };
    {
        auto [shot, ok] = app.waitForShot(showsMenu, kPatience);
        keep(shot, "windowed");
        ASSERT_TRUE(ok) << "no main menu; likeness " << likeness(shot, menu, advert);
    }
    const WindowPlace before = app.place();

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Full screen: the stage letterboxed on the whole screen, black bars above and below.
        app.key("F11");
        const Letterbox full({kScreenWidth, kScreenHeight}, kStageWidth, kStageHeight);
        const auto fullStage = [&] {
            return app.screenShot()
                .crop(full.x(), full.y(), full.w(), full.h())
                .scaledTo(static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
        };
        Image shot = fullStage();
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!showsMenuRescaled(shot) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(50ms);
            shot = fullStage();
        }
        keep(app.screenShot(), "full-screen-" + std::to_string(round));
        ASSERT_TRUE(showsMenuRescaled(shot)) << "the full screen does not show the whole stage; likeness "
                                     << likeness(shot, menu, advert);
        const Image screen = app.screenShot();
        EXPECT_GT(screen.share({0, 0, double(kScreenWidth), double(full.y())}, {0, 0, 0, 255}, 4), 0.99);
        EXPECT_GT(screen.share({0, double(full.y() + full.h()), double(kScreenWidth), double(full.y())}, {0, 0, 0, 255}, 4),
                  0.99);

        // And back: the window at its size again, the whole stage in it.
        app.key("F11");
        ASSERT_TRUE(waitUntilPlace(app, before.w, before.h)) << "the window did not come back to its size";
        auto [back, ok] = app.waitForShot(showsMenu, kPatience);
        keep(back, "windowed-again-" + std::to_string(round));
        ASSERT_TRUE(ok) << "the window does not show the whole stage again; likeness " << likeness(back, menu, advert);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, Fullscreen, ::testing::Values(Manager::None, Manager::Openbox),
                         [](const ::testing::TestParamInfo<Manager>& item) {
                             return std::string(item.param == Manager::None ? "NoWindowManager" : "Openbox");
                         });

} // namespace
} // namespace qv::test
