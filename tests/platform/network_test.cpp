/*
 * Runs DesktopNetwork against local HttpTestServer instances, with the real fetch program or with
 * scripts in its place. Monitors and web views work in the background and post their results to
 * the EventQueue; the tests expect callbacks and tile changes only once that queue is drained into
 * the runtime. So they start something, turn the loop until the result shows, and then check it.
 * The tests on stopping and discarding leave an event queued on purpose and change the state
 * before they drain.
 */
#include "platform/desktop/desktop_network.h"
#include "tests/platform/http_test_server.h"
#include "tests/platform/temp_folder.h"

#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kFetch = QV_FETCH_PROGRAM;

// A main loop of its own: a runtime that the queue drains into, turned a bounded number of times.
class NetworkTest : public ::testing::Test {
protected:
    NetworkTest() {
        library.define("stage", 1);
        runtime.start();
    }

    // Turns the loop until `done` holds; each turn waits for an event at most 50 ms, so 400 turns
    // give up after some 20 s. Returns the turns taken, or -1 when `done` never held.
    int turnUntil(const std::function<bool()>& done, int maxTurns = 400) {
        // The condition is tested before the first wait, so one that already holds gives 0. A turn
        // that brings no event counts too.
        for (int turn = 0; turn < maxTurns; ++turn) {
            if (done()) return turn;
            queue.waitFor(50ms);
            queue.drain(runtime);
        }
        // The last turn may have brought the event, so the condition is tested once more.
        return done() ? maxTurns : -1;
    }

    // Covers 318 to 798 across and 398 to 478 down: the tests tap {400, 430} to hit it and {100,
    // 100} to miss.
    static constexpr Rect kBanner{318, 398, 480, 80};

    // The runtime is built from the library, so the library comes first. A test's DesktopNetwork
    // is a local, so it is gone before the queue it was given.
    Library library;
    Runtime runtime{library, "stage"};
    EventQueue queue;
};

// The server has no routes, so each probe gets a 404. The short interval fits many probes into the
// test.
TEST_F(NetworkTest, MonitorReportsUpOnceThenDownWhenTheSiteGoes) {
    HttpTestServer server;
    DesktopNetwork network(queue, kFetch, {.probeInterval = 20ms});
    auto monitor = network.newMonitor();
    std::vector<bool> reports;
    monitor->start(server.base(), [&](bool up) { reports.push_back(up); });

    ASSERT_GE(turnUntil([&] { return !reports.empty(); }), 0);
    EXPECT_EQ(reports, std::vector<bool>{true}) << "any HTTP answer, a 404 here, means up";
    // Several more probes find it up again: no further report.
    const int seen = server.requests();
    // The server counts a request before answering it and handles one at a time, so 4 more means
    // that at least 3 further answers have gone out.
    ASSERT_GE(turnUntil([&] { return server.requests() >= seen + 4; }), 0);
    queue.drain(runtime);
    EXPECT_EQ(reports, std::vector<bool>{true});

    server.closeListener();
    ASSERT_GE(turnUntil([&] { return reports.size() >= 2; }), 0);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

// Three ways to be down: a refused connection, bytes that aren't HTTP, and an address that isn't a
// web address. A new monitor for each keeps the reports apart.
TEST_F(NetworkTest, MonitorReportsDownForAClosedPortAndForAnAnswerThatIsNotHttp) {
    HttpTestServer garbage(HttpTestServer::Mode::Garbage);
    DesktopNetwork network(queue, kFetch);
    for (const std::string& address :
         {"http://127.0.0.1:" + std::to_string(HttpTestServer::closedPort()), garbage.base(), std::string("file:///")}) {
        SCOPED_TRACE(address);
        auto monitor = network.newMonitor();
        std::vector<bool> reports;
        monitor->start(address, [&](bool up) { reports.push_back(up); });
        ASSERT_GE(turnUntil([&] { return !reports.empty(); }), 0);
        EXPECT_EQ(reports, std::vector<bool>{false});
    }
}

TEST_F(NetworkTest, ASiteThatNeverAnswersIsDownWithinTheProbeTimeAndTheLoopGoesOnMeanwhile) {
    HttpTestServer silent(HttpTestServer::Mode::Silent);
    DesktopNetwork network(queue, kFetch);
    auto monitor = network.newMonitor();
    std::vector<bool> reports;
    monitor->start(silent.base(), [&](bool up) { reports.push_back(up); });
    const int turns = turnUntil([&] { return !reports.empty(); });
    ASSERT_GE(turns, 0) << "no report within the loop's bound";
    EXPECT_EQ(reports, std::vector<bool>{false});
    // A probe that ran inside start() would have its report after 0 or 1 turns. A turn waits at
    // most 50 ms, so more turns show that the probe ran beside the loop.
    EXPECT_GT(turns, 1) << "the loop kept turning while the probe waited";
}

TEST_F(NetworkTest, NothingIsDeliveredFromAStoppedOrDiscardedMonitor) {
    HttpTestServer server;
    DesktopNetwork network(queue, kFetch);
    int reports = 0;
    auto monitor = network.newMonitor();
    monitor->start(server.base(), [&](bool) { ++reports; });
    // The report is queued but not yet delivered when the monitor stops.
    ASSERT_TRUE(queue.waitFor(20s));
    // waitFor() came back with the event still in the queue, so stop() has to make a queued report
    // void.
    monitor->stop();
    queue.drain(runtime);
    EXPECT_EQ(reports, 0);

    // The same monitor is started again, then destroyed with its report queued.
    monitor->start(server.base(), [&](bool) { ++reports; });
    ASSERT_TRUE(queue.waitFor(20s));
    monitor.reset();
    queue.drain(runtime);
    EXPECT_EQ(reports, 0);
}

// Each monitor is destroyed at the end of its round, right after start(), and the network at the
// end of the block. Whatever they left in the queue must not call back at the drain below.
TEST_F(NetworkTest, DiscardingAMonitorMidProbeDoesNotWaitForTheNetwork) {
    HttpTestServer silent(HttpTestServer::Mode::Silent);
    int reports = 0;
    {
        DesktopNetwork network(queue, kFetch);
        for (int i = 0; i < 3; ++i) {
            auto monitor = network.newMonitor();
            monitor->start(silent.base(), [&](bool) { ++reports; });
        }
    }
    queue.drain(runtime);
    EXPECT_EQ(reports, 0);
}

// The first anchor has no href, so the second gives the link: ../wemb/mobile.html seen from
// /titles/ leads to /wemb/mobile.html. The title loses its outer blanks, and its reference is
// decoded to a plain ampersand.
TEST_F(NetworkTest, AWebViewShowsThePageTitleAndATapReportsItsFirstLink) {
    HttpTestServer server;
    server.route("/titles/Quorvelle.html",
                 {.body = "<html><head><title>\n  Quorvelle &amp; Friends  </title></head>"
                          "<body><a name=top></a><a class=big href=\"../wemb/mobile.html\">go</a></body></html>"});
    DesktopNetwork network(queue, kFetch);
    auto view = network.newWebView(kBanner);
    std::vector<std::string> locations;
    view->onLocationChange([&](const std::string& l) { locations.push_back(l); });
    view->load(server.base() + "/titles/Quorvelle.html");

    ASSERT_EQ(network.tiles().size(), 1u);
    // load() returns before the page is there; loaded turns true only at a later drain.
    EXPECT_FALSE(network.tiles()[0].loaded);
    ASSERT_GE(turnUntil([&] { return network.tiles()[0].loaded; }), 0);
    const auto tile = network.tiles()[0];
    EXPECT_EQ(tile.title, "Quorvelle & Friends");
    EXPECT_EQ(tile.rect.x, kBanner.x);
    EXPECT_EQ(tile.rect.w, kBanner.w);
    EXPECT_FALSE(tile.shown);

    const Point inside{400, 430};
    EXPECT_FALSE(network.tapAt(inside)) << "a hidden view takes no tap";
    view->setShown(true);
    EXPECT_FALSE(network.tapAt({100, 100}));
    EXPECT_TRUE(network.tapAt(inside));
    EXPECT_TRUE(locations.empty()) << "the change arrives as an event, not inside the tap";
    queue.drain(runtime);
    EXPECT_EQ(locations, std::vector<std::string>{server.base() + "/wemb/mobile.html"});
}

// 0xE9 is é in Latin-1 and becomes the two bytes C3 A9 in UTF-8. With the base /shop/ the link
// app.html leads to /shop/app.html; against the page's own address it would be /app.html.
TEST_F(NetworkTest, ALatin1PageKeepsItsLettersAndItsLinkFollowsItsBase) {
    HttpTestServer server;
    server.route("/page.html", {.body = "<base href=\"/shop/\"><title>Caf\xE9</title><a href=\"app.html\">",
                                .contentType = "text/html; charset=ISO-8859-1"});
    DesktopNetwork network(queue, kFetch);
    auto view = network.newWebView(kBanner);
    std::vector<std::string> locations;
    view->onLocationChange([&](const std::string& l) { locations.push_back(l); });
    view->load(server.base() + "/page.html");
    view->setShown(true);
    ASSERT_GE(turnUntil([&] { return network.tiles()[0].loaded; }), 0);
    EXPECT_EQ(network.tiles()[0].title, "Caf\xC3\xA9");
    EXPECT_TRUE(network.tapAt({400, 430}));
    queue.drain(runtime);
    EXPECT_EQ(locations, std::vector<std::string>{server.base() + "/shop/app.html"});
}

TEST_F(NetworkTest, AViewDiscardedByItsOwnLocationHandlerIsSafe) {
    HttpTestServer server;
    server.route("/", {.body = "<title>t</title><a href=\"https://elsewhere.example/\">x</a>"});
    DesktopNetwork network(queue, kFetch);
    auto view = network.newWebView(kBanner);
    std::vector<std::string> locations;
    view->onLocationChange([&](const std::string& l) {
        // The handler belongs to the view it destroys here and goes on to use its captures, so it
        // has to stay alive until it returns, longer than the view.
        view.reset(); // as the banner does: take the view down, then open the link
        locations.push_back(l);
    });
    view->load(server.base() + "/");
    view->setShown(true);
    ASSERT_GE(turnUntil([&] { return network.tiles()[0].loaded; }), 0);
    EXPECT_TRUE(network.tapAt({400, 430}));
    EXPECT_TRUE(network.tapAt({400, 430})); // a second tap before the first is delivered
    // Both taps were taken, but delivering the first destroys the view, so the second must deliver
    // nothing.
    queue.drain(runtime);
    EXPECT_EQ(locations, std::vector<std::string>{"https://elsewhere.example/"});
    EXPECT_TRUE(network.tiles().empty());
    EXPECT_FALSE(network.tapAt({400, 430}));
}

TEST_F(NetworkTest, PagesThatCannotBeReadGiveAnEmptyTitleAndNoLink) {
    HttpTestServer server;
    // Title and link stand at the very front, so an empty title shows that a page over the cap is
    // dropped whole and not summarised from its first part.
    const std::string block = "<title>Huge</title><a href=\"/x\">x</a>" + std::string(4096, ' ');
    // Far more than any socket buffer holds, so a client that reads it all would be seen.
    server.route("/huge", {.body = block, .repeatTo = 64u << 20, .announceLength = false});
    server.route("/announced", {.body = block, .repeatTo = 1u << 20});
    std::string noise(8192, '\0');
    // A fixed pattern, the same on each run: i = 1 gives 7919 >> 3 = 989, kept as the byte 0xDD.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919u) >> 3);
    server.route("/noise", {.body = noise});
    HttpTestServer garbage(HttpTestServer::Mode::Garbage);

    DesktopNetwork network(queue, kFetch);
    struct Case {
        std::string what;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"over the cap, no length given", server.base() + "/huge"},
        {"over the cap, length given", server.base() + "/announced"},
        {"binary body", server.base() + "/noise"},
        {"not HTTP at all", garbage.base()},
        {"not a web address", "file:///etc/passwd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = network.newWebView(kBanner);
        view->setShown(true);
        int changes = 0;
        view->onLocationChange([&](const std::string&) { ++changes; });
        view->load(c.address);
        ASSERT_GE(turnUntil([&] { return network.tiles()[0].loaded; }), 0);
        EXPECT_EQ(network.tiles()[0].title, "");
        // The view takes the tap even without a link; only the location change stays away.
        EXPECT_TRUE(network.tapAt({400, 430}));
        queue.drain(runtime);
        EXPECT_EQ(changes, 0);
    }
    EXPECT_LT(server.lastBodySent(), std::size_t{64} << 20) << "the huge page was cut off";
}

TEST_F(NetworkTest, ASlowPageEndsWithinThePageTimeWithAnEmptyTitle) {
    HttpTestServer silent(HttpTestServer::Mode::Silent);
    DesktopNetwork network(queue, kFetch);
    auto view = network.newWebView(kBanner);
    view->load(silent.base() + "/");
    const int turns = turnUntil([&] { return network.tiles()[0].loaded; });
    ASSERT_GE(turns, 0);
    EXPECT_GT(turns, 1);
    EXPECT_EQ(network.tiles()[0].title, "");
}

TEST_F(NetworkTest, ALaterLoadReplacesAnEarlierOne) {
    HttpTestServer server;
    server.route("/one", {.body = "<title>One</title>"});
    server.route("/two", {.body = "<title>Two</title>"});
    DesktopNetwork network(queue, kFetch);
    auto view = network.newWebView(kBanner);
    view->load(server.base() + "/one");
    // No drain comes between the two loads, so the first result can't have been delivered when the
    // second load starts.
    view->load(server.base() + "/two");
    ASSERT_GE(turnUntil([&] { return network.tiles()[0].loaded; }), 0);
    // Whatever order the two fetches end in, only the last load counts.
    turnUntil([] { return false; }, 4);
    EXPECT_EQ(network.tiles()[0].title, "Two");
}

// The server would answer both the probe and the page request, so a down report and an empty title
// come from the program alone.
TEST_F(NetworkTest, WithoutAWorkingFetchProgramEverySiteIsDownAndNoPageLoads) {
    HttpTestServer server;
    server.route("/", {.body = "<title>Here</title><a href=\"/x\">x</a>"});
    TempFolder folder;
    struct Case {
        std::string what;
        std::string script; // "" for no program at all
    };
    // The last script gives each request a reply that fits only the other kind: none, the reply
    // for no page, when $1 is probe, and up otherwise. Each has to count as a failure.
    const std::vector<Case> cases = {
        {"none found", ""},
        {"prints garbage", "printf 'up!\\n'"},
        {"crashes", "kill -SEGV $$"},
        {"prints a page for a probe and a probe for a page", "case $1 in probe) printf 'none\\n';; *) printf 'up\\n';; esac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path program;
        if (!c.script.empty()) {
            program = folder.path() / "fetch";
            // The stream is a temporary that closes at the end of this statement; Linux can refuse
            // to run a file that is still open for writing.
            std::ofstream(program) << "#!/bin/sh\n" << c.script << "\n";
            chmod(program.c_str(), 0700);
        }
        DesktopNetwork network(queue, program);
        auto monitor = network.newMonitor();
        std::vector<bool> reports;
        monitor->start(server.base(), [&](bool up) { reports.push_back(up); });
        auto view = network.newWebView(kBanner);
        view->setShown(true);
        int changes = 0;
        view->onLocationChange([&](const std::string&) { ++changes; });
        view->load(server.base() + "/");
        // A page load that fails still has to end in loaded, or this wait would run out.
        ASSERT_GE(turnUntil([&] { return !reports.empty() && network.tiles()[0].loaded; }), 0);
        EXPECT_EQ(reports, std::vector<bool>{false});
        EXPECT_EQ(network.tiles()[0].title, "");
        EXPECT_TRUE(network.tapAt({400, 430}));
        queue.drain(runtime);
        EXPECT_EQ(changes, 0);
    }
}

} // namespace
} // namespace qv::test
