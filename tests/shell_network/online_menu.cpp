/*
 * Drives the app's library on a real desktop network, with a headless platform for the rest, one
 * frame at a time. Network results wait in the event queue until a frame drains them into the
 * runtime, and the tick follows. The waiting variants pause on that queue first, which gives
 * fetches time to finish. The queries read the clips, the network's tiles and the trace.
 */
#include "tests/shell_network/online_menu.h"

#include "app/app_library.h"
#include "tests/support/harness.h"

namespace qv::test {

namespace {

constexpr auto kDeadline = 30s;
constexpr int kFramesToMainMenu = 400;

} // namespace

OnlineMenu::OnlineMenu(const std::string& makerSite, DesktopNetwork::Timing timing)
    : network(events, QV_FETCH_PROGRAM, timing),
      services(hp.audio, hp.services().records, hp.random, network, hp.browser, hp.life, hp.log),
      runtime(appLibrary(), appRootType(), &services) {
    services.makerSite = makerSite;
    runtime.onSettled([this] { services.records.commitNewWrites(); });
}

void OnlineMenu::startOnMainMenu() {
    runtime.start();
    // Nothing reaches the network before the area's frame 5, so there is nothing to wait for.
    for (int i = 0; i < kFramesToMainMenu; ++i) {
        // The area may not exist yet in the early frames. Running out of frames gives no sign, so
        // a caller has to check the area's frame itself.
        const Clip* a = find("myAds");
        if (a && a->frame() == 5) return;
        frame();
    }
}

void OnlineMenu::frame() {
    events.drain(runtime);
    runtime.tick();
}

void OnlineMenu::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

bool OnlineMenu::framesUntil(const std::function<bool()>& arrived, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < end) {
        events.waitFor(wait);
        events.drain(runtime);
        // Returning before the tick shows the state just as a report left it, with the product
        // banner still on frame 1.
        if (arrived()) return true;
        runtime.tick();
    }
    return false;
}

void OnlineMenu::waitingFrames(int n, std::chrono::milliseconds wait) {
    for (int i = 0; i < n; ++i) {
        events.waitFor(wait);
        frame();
    }
}

Clip& OnlineMenu::area() const { return runtime.root().child("myAds"); }

Clip* OnlineMenu::find(std::string_view path) const noexcept {
    try {
        return &runtime.root().at(path);
    } catch (const ActionAborted&) {
        // A path that leads nowhere becomes null, so tests can ask for absence.
        return nullptr;
    }
}

bool OnlineMenu::tap(std::string_view name) {
    Clip* found = nullptr;
    runtime.forEachClip([&](Clip& c) {
        // The first match wins, and it is tapped only after the walk, so its handler cannot change
        // the clips being walked.
        if (!found && c.bound() && c.shown() && (c.name() == name || c.boundTo(name))) found = &c;
    });
    if (!found) return false;
    runtime.tapButton(*found);
    return true;
}

std::optional<std::string> OnlineMenu::loadedTitle() const {
    const auto tiles = network.tiles();
    if (tiles.size() != 1 || !tiles.front().loaded) return std::nullopt;
    return tiles.front().title;
}

std::vector<std::string> OnlineMenu::lines(std::size_t from, std::string_view prefix) const {
    std::vector<std::string> out;
    const auto& all = hp.trace.lines();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].text.starts_with(prefix)) out.push_back(all[i].text);
    return out;
}

} // namespace qv::test
