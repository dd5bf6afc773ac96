#pragma once
// The network on the desktop: reachability probes and banner pages, each transfer made by a run of
// the fetch program (quorvelle-fetch, which links libcurl, so the app does not) from a worker
// thread. Results travel through the EventQueue, so they reach the app between ticks; no call here
// waits on the network, and nothing from a stopped monitor or a discarded view is ever delivered.

#include "platform/desktop/event_queue.h"
#include "platform/services.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct NetworkCore; // the workers and the live views; shared with the monitors and views made here

class DesktopNetwork : public Network {
public:
    struct Timing {
        std::chrono::milliseconds probeInterval{4000}; // between the probes of one monitor
        std::chrono::milliseconds probeTimeout{3000};  // one whole probe
        std::chrono::milliseconds pageTimeout{5000};   // one whole page fetch
    };
    // Pages longer than this are cut off, and show no title.
    static constexpr std::size_t kPageCap = 256 * 1024;

    // The queue must outlive the network. Without a fetch program (an empty path) every site is
    // down and no page loads.
    DesktopNetwork(EventQueue& events, std::filesystem::path fetchProgram)
        : DesktopNetwork(events, std::move(fetchProgram), Timing{}) {}
    DesktopNetwork(EventQueue& events, std::filesystem::path fetchProgram, Timing timing);
    // Ends every probe and fetch still running: each program run is killed and reaped.
    ~DesktopNetwork() override;
    DesktopNetwork(const DesktopNetwork&) = delete;
    DesktopNetwork& operator=(const DesktopNetwork&) = delete;

    std::unique_ptr<ReachabilityMonitor> newMonitor() override;
    std::unique_ptr<WebView> newWebView(Rect stageRect) override;

    // The banner tiles of the live web views, oldest first (the order to draw them in). `loaded`:
    // the fetch has ended, well or not; `title` is "" until then and for a page that gave none.
    struct Tile {
        Rect rect;
        std::string title;
        bool shown;
        bool loaded;
    };
    std::vector<Tile> tiles() const;

    // A tap at a stage point: a shown tile under it takes it (the newest first) and, when its page
    // is loaded and has a link, reports a location change to that link as an event. True when a tile
    // took the tap.
    bool tapAt(Point stagePoint);

private:
    std::shared_ptr<NetworkCore> core_;
};

} // namespace qv
