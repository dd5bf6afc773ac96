#pragma once
// The whole app on the real desktop network, every other service headless, driven as the desktop
// main loop drives it: each frame runs the events that arrived, then one tick.

#include "engine/runtime.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/event_queue.h"
#include "platform/headless/headless_platform.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

using namespace std::chrono_literals;

class OnlineMenu {
public:
    // Short enough that a site which never answers is given up on within a second.
    static constexpr DesktopNetwork::Timing kTiming{
        .probeInterval = 100ms, .probeTimeout = 1000ms, .pageTimeout = 2000ms};

    explicit OnlineMenu(const std::string& makerSite, DesktopNetwork::Timing timing = kTiming);

    // Starts and runs frames until the advert area waits for its first report.
    void startOnMainMenu();

    void frame();
    void frames(int n);
    // Runs frames, waiting at most `wait` for the network before each, until `arrived` holds right
    // after a frame's events ran (that frame's tick is then still to come). False only when it never
    // held before a generous deadline, which guards against a hang and is no measure of anything.
    bool framesUntil(const std::function<bool()>& arrived, std::chrono::milliseconds wait = 25ms);
    // Frames that may take up events as they come, `n` of them, each waiting at most `wait`.
    void waitingFrames(int n, std::chrono::milliseconds wait = 25ms);

    Clip& area() const;
    Clip* find(std::string_view path) const noexcept;
    // Taps the shown, bound button of that instance or handler name, as a session does.
    bool tap(std::string_view name);

    // The title of the one banner tile once its page is in; nothing while it loads, or with no
    // single tile.
    std::optional<std::string> loadedTitle() const;
    // Trace lines from `from` on that start with `prefix`, without their ticks.
    std::vector<std::string> lines(std::size_t from, std::string_view prefix) const;
    std::size_t mark() const { return hp.trace.lines().size(); }

    // Declared in the order they must be made; the runtime, made last, lets its views go first.
    HeadlessPlatform hp;
    EventQueue events;
    DesktopNetwork network;
    Services services;
    Runtime runtime;
};

} // namespace qv::test
