// The advert area on the headless network: the probe, the two banners and their web views, foreign
// locations, and the end of everything when the main menu is left.
#include "tests/shell/shell_app.h"

#include "shell/advert_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

// Drives the advert area with simulated reachability reports and clock ticks, then checks two
// things against each other: the frames of the area and its banners, and the headless network's
// views and monitors along with the trace. The fixture's tests begin with the area on frame 5 and
// its probe running. An "up" report moves the area to the product banner, whose view follows two
// ticks later, so tests that need a view go through toProductView first. A mark taken before an
// event keeps earlier trace lines out of the comparison.
const std::string kSite = "http://127.0.0.1:9";
const std::string kProduct = kSite + "/titles/Quorvelle.html";
const std::string kMobile = kSite + "/wemb/mobile.html";

std::size_t count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
}

// Searching with rfind from position 0 can match only at the start of a line, so text further
// along a line is not counted. Unlike count, this accepts lines whose ending varies, such as
// "webview create" with its numbers.
std::size_t countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// GoogleTest builds a new fixture for each test, so views, monitors and trace lines never carry
// over from one test to the next.
struct Advert : ::testing::Test {
    ShellApp app;
    HeadlessNetwork& net() { return app.platform().network; }
    Clip& area() { return app.clip("myAds"); }

    // On the main menu with the area waiting for its first report.
    void SetUp() override {
        app.startOnMainMenu();
        // A fatal failure here keeps the test body from running, so the bodies can rely on frame
        // 5.
        ASSERT_EQ(area().frame(), 5);
    }
    // Up, and on until the product page's view is built.
    void toProductView() {
        // The report puts the area on frame 6 and the two ticks bring it to 8. A caller that wants
        // the resting frame 10 needs two more.
        app.reportReachability(true);
        app.tick(2);
        ASSERT_EQ(net().loadedAddresses(), std::vector<std::string>{kProduct});
    }
};

TEST_F(Advert, TheAreaProbesTheSiteRootOnItsFifthFrame) {
    EXPECT_EQ(count(app.lines(), "probe start " + kSite + "/"), 1u);
    EXPECT_EQ(net().liveMonitors(), 1);
    EXPECT_FALSE(area().playing());
}

// The banner stands on frame 1 at the report, on 3 when its view is built, on 5 when the area
// rests on 10, and on 94 after 89 more ticks. The next tick brings 95, which removes the banner
// together with its view and moves the area to 11.
TEST_F(Advert, SiteUpShowsTheProductPageFromTheBannersSecondTickThenTheMobilePage) {
    app.reportReachability(true);
    EXPECT_EQ(area().frame(), 6);
    EXPECT_EQ(app.clip("myAds/productBanner").frame(), 1);
    EXPECT_EQ(net().liveViews(), 0);
    app.tick();
    EXPECT_EQ(net().liveViews(), 0);
    const auto from = app.mark();
    app.tick();
    EXPECT_EQ(app.lines(from), (std::vector<std::string>{"webview create 318 398 480 80",
                                                         "webview load " + kProduct, "webview show"}));
    app.tick(2);
    EXPECT_EQ(area().frame(), 10);
    EXPECT_FALSE(area().playing());

    // The product banner's frame 95 is 94 ticks after its frame 1.
    app.tick(89);
    EXPECT_EQ(app.clip("myAds/productBanner").frame(), 94);
    EXPECT_EQ(net().liveViews(), 1);
    app.tick();
    EXPECT_EQ(area().frame(), 11);
    EXPECT_EQ(app.find("myAds/productBanner"), nullptr);
    EXPECT_EQ(net().liveViews(), 0);
    app.tick();
    EXPECT_EQ(net().liveViews(), 0);
    app.tick();
    // The product address is gone from the list because loadedAddresses covers live views only.
    // The trace keeps the past, so the count at the end of the test still finds both creations.
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kMobile});
    app.tick(100);
    EXPECT_EQ(area().frame(), 15);
    EXPECT_EQ(app.clip("myAds/mobileBanner").frame(), 1);
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kMobile});
    EXPECT_EQ(countPrefix(app.lines(), "webview create"), 2u);
}

TEST_F(Advert, SiteDownPlaysTheNoConnectionPictureAndBuildsNoViewUntilItAnswers) {
    app.reportReachability(false);
    Clip& none = app.clip("myAds/noInternet");
    EXPECT_EQ(none.frame(), 6);
    EXPECT_TRUE(none.playing());
    // Waiting alone must not move the area: it stays on frame 5 through all 40 ticks, and only the
    // "up" report below releases it.
    app.tick(40);
    EXPECT_EQ(area().frame(), 5);
    EXPECT_EQ(net().liveViews(), 0);
    EXPECT_EQ(countPrefix(app.lines(), "webview"), 0u);

    app.reportReachability(true);
    EXPECT_EQ(area().frame(), 6);
    app.tick(2);
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kProduct});
}

// The area does not have to wait for the product banner to reach frame 95. The report itself, with
// no tick in between, moves it from 10 to 11 and takes the product view away. The mobile view then
// needs its usual two ticks.
TEST_F(Advert, AnUpReportWhileRestingOnFrame10MovesOnToTheMobileBannerAtOnce) {
    toProductView();
    app.tick(2);
    ASSERT_EQ(area().frame(), 10);
    app.reportReachability(false);  // a change, so the next "up" is reported
    app.reportReachability(true);
    EXPECT_EQ(area().frame(), 11);
    EXPECT_EQ(net().liveViews(), 0);
    app.tick(2);
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kMobile});
}

TEST_F(Advert, AForeignLocationGoesToTheBrowserOnceAndTheOwnPageComesBackNextTick) {
    toProductView();
    const auto from = app.mark();
    ASSERT_TRUE(app.changeLocation("http://example.org/games?id=3"));
    auto lines = app.lines(from);
    EXPECT_EQ(count(lines, "log removing advert"), 1u);
    EXPECT_EQ(count(lines, "browser http://example.org/games?id=3"), 1u);
    EXPECT_EQ(net().liveViews(), 0);
    app.tick();
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kProduct});
    // Read again from the same mark, so the counts cover the tick that rebuilt the view. A second
    // removal or a second browser call during that tick would make them 2.
    lines = app.lines(from);
    EXPECT_EQ(count(lines, "log removing advert"), 1u);
    EXPECT_EQ(countPrefix(lines, "browser"), 1u);

    // The view loading the banner's own page changes nothing.
    const auto again = app.mark();
    ASSERT_TRUE(app.changeLocation(kProduct));
    EXPECT_EQ(net().liveViews(), 1);
    EXPECT_TRUE(app.lines(again).empty());
}

TEST_F(Advert, LocationsThatAreNoWebAddressesNeverReachTheBrowser) {
    toProductView();
    for (const std::string location : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end",
                                       "httpx://host/", "http:/relative"}) {
        const auto from = app.mark();
        ASSERT_TRUE(app.changeLocation(location));
        const auto lines = app.lines(from);
        EXPECT_EQ(count(lines, "log removing advert"), 1u) << location;
        EXPECT_EQ(countPrefix(lines, "browser"), 0u) << location;
        // This tick brings the product view back, which the next round needs in order to have a
        // view whose location can change.
        app.tick();
        EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kProduct}) << location;
    }
}

TEST(AdvertAddresses, OnlyHttpAndHttpsWithAHostOpenInTheBrowser) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"http://example.org/", true},    {"https://example.org/a?b=c", true}, {"HTTPS://Example.org", true},
        {"javascript:alert(1)", false},   {"file:///etc/passwd", false},       {"ftp://example.org/", false},
        {"http://", false},               {"http:///etc/passwd", false},       {"http://a b", false},
        {"http://host/\nline", false},    {"", false},                         {" http://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::opensInBrowser(c.address), c.opens) << c.address;
}

TEST_F(Advert, LeavingTheMainMenuEndsTheProbeTheViewsAndTheirTickWork) {
    toProductView();
    app.mustTap("BtnAccess_3");
    EXPECT_EQ(net().liveViews(), 0);
    EXPECT_EQ(net().liveMonitors(), 0);
    const auto from = app.mark();
    // 200 ticks are more than the 94 a product banner needs to run out, so a banner still at work
    // after the menu was left would show up in the trace.
    app.tick(200);
    app.reportReachability(false);
    app.reportReachability(true);
    // With no live view left there is nothing whose location could change, and the call answers
    // false.
    EXPECT_FALSE(app.changeLocation("http://example.org/"));
    EXPECT_EQ(countPrefix(app.lines(from), "webview"), 0u);
    EXPECT_EQ(countPrefix(app.lines(from), "browser"), 0u);

    // Back on the main menu: the entrance, the probe and the banners again.
    app.mustTap("myMainMenuWriting");
    // The area starts over from frame 1 instead of resuming where it was left, so it takes four
    // ticks to reach the probe on frame 5 again.
    EXPECT_EQ(area().frame(), 1);
    app.tick(4);
    EXPECT_EQ(area().frame(), 5);
    EXPECT_EQ(net().liveMonitors(), 1);
    app.reportReachability(true);
    app.tick(2);
    EXPECT_EQ(net().loadedAddresses(), std::vector<std::string>{kProduct});
}

// The test hides the area, not the banner itself, so the view has to follow the visibility of the
// clips above its banner. It does so on the next tick, not at the call.
TEST_F(Advert, AViewGoesOffTheScreenWhenItsBannerIsHidden) {
    toProductView();
    area().setVisible(false);
    const auto from = app.mark();
    app.tick();
    EXPECT_EQ(app.lines(from), std::vector<std::string>{"webview hide"});
    area().setVisible(true);
    app.tick();
    // Both ticks are covered by one mark. Having no create or load line between hide and show
    // proves that the same view was kept.
    EXPECT_EQ(app.lines(from), (std::vector<std::string>{"webview hide", "webview show"}));
}

} // namespace
} // namespace qv::test
