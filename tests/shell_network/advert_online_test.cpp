// The main menu's advert area on the real network: probes and page fetches by the fetch program
// against servers on 127.0.0.1, their results taken up between ticks as the desktop main loop takes
// them up.
#include "tests/platform/http_test_server.h"
#include "tests/shell_network/online_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr Point kBannerCentre{318 + 240, 398 + 40};
// The titles tell which path the server was asked for: nothing else serves them.
const std::string kProductTitle = "Quorvelle product page";
const std::string kMobileTitle = "Quorvelle mobile page";

std::string page(const std::string& title, const std::string& firstLink) {
    return "<html><head><title>" + title + "</title></head><body><p>Games for little ones</p><a href=\"" +
           firstLink + "\">more</a><a href=\"http://example.org/second\">not this one</a></body></html>";
}

// The maker's site: its root answers the probe, the two banner pages carry their own titles.
void serveSite(HttpTestServer& server, const std::string& productLink = "http://example.org/games") {
    server.route("/", {.body = "<html><title>Home</title></html>"});
    server.route("/titles/Quorvelle.html", {.body = page(kProductTitle, productLink)});
    server.route("/wemb/mobile.html", {.body = page(kMobileTitle, "http://example.org/mobile")});
}

void expectBannerRect(const DesktopNetwork::Tile& tile) {
    EXPECT_EQ(tile.rect.x, 318);
    EXPECT_EQ(tile.rect.y, 398);
    EXPECT_EQ(tile.rect.w, 480);
    EXPECT_EQ(tile.rect.h, 80);
}

// On the main menu with the product banner's view showing its loaded page.
void toProductPage(OnlineMenu& app) {
    app.startOnMainMenu();
    ASSERT_EQ(app.area().frame(), 5);
    ASSERT_TRUE(app.framesUntil([&] { return app.area().frame() == 6; })) << "no up report";
    ASSERT_TRUE(app.framesUntil([&] { return app.loadedTitle().has_value(); })) << "the product page never came";
    ASSERT_EQ(app.loadedTitle(), kProductTitle);
    ASSERT_NE(app.find("myAds/productBanner"), nullptr);
}

TEST(AdvertOnline, SiteUpShowsTheProductPageFromTheBannersSecondTickThenTheMobilePageWhichStays) {
    HttpTestServer server;
    serveSite(server);
    OnlineMenu app(server.base());
    app.startOnMainMenu();
    ASSERT_EQ(app.area().frame(), 5);
    EXPECT_FALSE(app.area().playing());

    // The report is taken up between ticks: the area steps on at once, the banner stands on frame 1.
    ASSERT_TRUE(app.framesUntil([&] { return app.area().frame() == 6; }));
    const std::uint64_t reported = app.runtime.ticks();
    Clip& product = app.area().child("productBanner");
    EXPECT_EQ(product.frame(), 1);
    EXPECT_TRUE(app.network.tiles().empty());
    app.frame();
    EXPECT_TRUE(app.network.tiles().empty()) << "no view on the banner's first tick";
    app.frame();
    auto tiles = app.network.tiles();
    ASSERT_EQ(tiles.size(), 1u) << "a view on the banner's second tick";
    expectBannerRect(tiles.front());
    EXPECT_TRUE(tiles.front().shown);
    EXPECT_FALSE(tiles.front().loaded);

    ASSERT_TRUE(app.framesUntil([&] { return app.loadedTitle().has_value(); }));
    EXPECT_EQ(app.loadedTitle(), kProductTitle);
    ASSERT_LT(app.runtime.ticks(), reported + 94) << "the page took the banner's whole time";

    // The banner's frame 95 is 94 ticks after its frame 1.
    while (app.runtime.ticks() < reported + 93) app.frame();
    EXPECT_EQ(product.frame(), 94);
    EXPECT_EQ(app.area().frame(), 10);
    EXPECT_EQ(app.network.tiles().size(), 1u);
    app.frame();
    EXPECT_EQ(app.area().frame(), 11);
    EXPECT_EQ(app.find("myAds/productBanner"), nullptr);
    EXPECT_TRUE(app.network.tiles().empty()) << "the product view goes with its banner";
    app.frame();
    EXPECT_TRUE(app.network.tiles().empty());
    app.frame();
    tiles = app.network.tiles();
    ASSERT_EQ(tiles.size(), 1u);
    expectBannerRect(tiles.front());
    ASSERT_TRUE(app.framesUntil([&] { return app.loadedTitle().has_value(); }));
    EXPECT_EQ(app.loadedTitle(), kMobileTitle);

    // The mobile banner stays, with the one view it built.
    app.waitingFrames(60);
    EXPECT_EQ(app.area().frame(), 15);
    EXPECT_EQ(app.area().child("mobileBanner").frame(), 1);
    EXPECT_EQ(app.loadedTitle(), kMobileTitle);
    EXPECT_TRUE(app.lines(0, "log").empty());
    EXPECT_TRUE(app.lines(0, "browser").empty());
}

TEST(AdvertOnline, SiteDownPlaysTheNoConnectionPictureAndBuildsNoView) {
    OnlineMenu app("http://127.0.0.1:" + std::to_string(HttpTestServer::closedPort()));
    app.startOnMainMenu();
    ASSERT_TRUE(app.framesUntil([&] { return app.area().child("noInternet").frame() == 6; })) << "no down report";
    EXPECT_TRUE(app.area().child("noInternet").playing());
    EXPECT_EQ(app.area().frame(), 5);

    app.waitingFrames(48);
    EXPECT_EQ(app.area().frame(), 5);
    EXPECT_GT(app.area().child("noInternet").frame(), 6) << "the picture plays on";
    EXPECT_EQ(app.find("myAds/productBanner"), nullptr);
    EXPECT_TRUE(app.network.tiles().empty());
}

TEST(AdvertOnline, ASiteThatNeverAnswersStallsNoFrameAndEndsInTheNoConnectionPicture) {
    HttpTestServer silent(HttpTestServer::Mode::Silent);
    OnlineMenu app(silent.base());
    app.startOnMainMenu();
    ASSERT_EQ(app.area().frame(), 5);
    const std::uint64_t probing = app.runtime.ticks();
    // Short waits between frames: the frames go on, at their own pace, while the probe waits.
    ASSERT_TRUE(app.framesUntil([&] { return app.area().child("noInternet").frame() == 6; }, 10ms));
    EXPECT_GE(app.runtime.ticks() - probing, 24u) << "frames stopped while the probe waited";
    EXPECT_TRUE(app.area().child("noInternet").playing());
    EXPECT_EQ(app.area().frame(), 5);
    EXPECT_TRUE(app.network.tiles().empty());
}

struct TapCase {
    const char* firstLink;
    // The address the browser is asked for, relative to the site when it starts with "/"; "" when the
    // view moves to an address that is no web address for the browser.
    const char* opens;
};

TEST(AdvertOnline, ATapOnALinkElsewhereGoesToTheBrowserOnceAndTheOwnPageComesBackInANewView) {
    const TapCase cases[] = {
        {"http://example.org/games?id=3", "http://example.org/games?id=3"},
        {"more.html", "/titles/more.html"},
        {"https://example.org/a b", ""},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.firstLink);
        HttpTestServer server;
        serveSite(server, c.firstLink);
        OnlineMenu app(server.base());
        toProductPage(app);
        if (HasFatalFailure()) return;
        const std::string expected = c.opens[0] == '/' ? server.base() + c.opens : c.opens;

        const auto from = app.mark();
        ASSERT_TRUE(app.network.tapAt(kBannerCentre));
        ASSERT_TRUE(app.framesUntil([&] { return !app.lines(from, "log").empty(); }));
        EXPECT_TRUE(app.network.tiles().empty()) << "the view is taken down with the log line";
        std::vector<std::string> traced{"log removing advert"};
        if (!expected.empty()) traced.push_back("browser " + expected);
        EXPECT_EQ(app.lines(from, ""), traced);

        app.frame();
        const auto tiles = app.network.tiles();
        ASSERT_EQ(tiles.size(), 1u) << "a new view on the next tick";
        expectBannerRect(tiles.front());
        EXPECT_FALSE(tiles.front().loaded);
        ASSERT_TRUE(app.framesUntil([&] { return app.loadedTitle().has_value(); }));
        EXPECT_EQ(app.loadedTitle(), kProductTitle) << "the banner's own page again";
        app.waitingFrames(12);
        EXPECT_EQ(app.lines(from, "log"), std::vector<std::string>{"log removing advert"});
        EXPECT_EQ(app.lines(from, "browser").size(), expected.empty() ? 0u : 1u);
        ASSERT_NE(app.find("myAds/productBanner"), nullptr) << "the case outlasted the banner";
    }
}

TEST(AdvertOnline, LinksThatAreNoWebAddressesOrTheOwnPageChangeNothing) {
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "JavaScript:void(0)",
                             "/titles/Quorvelle.html", "../titles/./Quorvelle.html"}) {
        SCOPED_TRACE(link);
        HttpTestServer server;
        serveSite(server, link);
        OnlineMenu app(server.base());
        toProductPage(app);
        if (HasFatalFailure()) return;
        const auto from = app.mark();
        EXPECT_TRUE(app.network.tapAt(kBannerCentre)) << "the tile takes the tap";
        app.waitingFrames(12);
        EXPECT_TRUE(app.lines(from, "browser").empty());
        EXPECT_TRUE(app.lines(from, "log").empty());
        EXPECT_EQ(app.loadedTitle(), kProductTitle) << "the same view, still loaded";
    }
}

TEST(AdvertOnline, LeavingTheMainMenuDestroysTheViewsAndEndsTheirWorkAndTheProbe) {
    HttpTestServer server;
    serveSite(server);
    OnlineMenu app(server.base());
    toProductPage(app);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(app.tap("BtnAccess_3"));
    EXPECT_TRUE(app.network.tiles().empty());
    EXPECT_FALSE(app.network.tapAt(kBannerCentre));
    // A probe under way when the area left may still reach the server; after that nothing does.
    app.waitingFrames(10);
    const int seen = server.requests();
    const auto from = app.mark();
    app.waitingFrames(60);
    EXPECT_EQ(server.requests(), seen) << "a probe or a fetch went on off the main menu";
    EXPECT_TRUE(app.network.tiles().empty());
    EXPECT_TRUE(app.lines(from, "").empty());

    // Back on the main menu: the entrance, a new probe and the banners again.
    ASSERT_TRUE(app.tap("myMainMenuWriting"));
    ASSERT_TRUE(app.framesUntil([&] { return app.find("myAds") && app.area().frame() == 6; }));
    ASSERT_TRUE(app.framesUntil([&] { return app.loadedTitle().has_value(); }));
    EXPECT_EQ(app.loadedTitle(), kProductTitle);
}

} // namespace
} // namespace qv::test
