/*
 * Runs the advert as frame actions on four clip types, with state kept per clip. The area stops on
 * frame 5 and probes the site; an "up" report steps it to frame 6, a "down" one starts the
 * no-connection picture. The product banner plays its 95 frames, then steps the area on to the
 * mobile banner, which stays. A banner's tick creates its web view, and a move away from the
 * banner's page drops that view so a later tick builds another.
 */
#include "shell/advert_area.h"

#include "shell/drawings/advert.h"
#include "platform/services.h"
#include "engine/per_clip_state.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace qv::shell {

namespace {

// A monitor reports nothing once destroyed, so the probe ends with the area's state.
struct AreaState {
    std::unique_ptr<ReachabilityMonitor> monitor;
};

struct BannerState {
    std::string address;                 // the banner's own page (`myAdvertURL`)
    std::unique_ptr<WebView> view;
    int ticks = 0;
    // Empty until the current view has been told; empty differs from both true and false, so a new
    // view gets its first setShown.
    std::optional<bool> viewShown;
};

using Areas = PerClipState<AreaState>;
using Banners = PerClipState<BannerState>;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Area frame 5: stop, and probe the site's root.
void startProbe(const std::shared_ptr<Areas>& areas, Clip& area) {
    area.stop();
    Services& s = services(area);
    auto state = areas->of(area);
    // Assigning over an earlier monitor destroys it, which ends its reports if frame 5 is reached
    // again.
    state->monitor = s.network.newMonitor();
    // The monitor goes with the area's state, so no report reaches a clip that has left.
    Clip* target = &area;
    state->monitor->start(s.makerSite + "/", [target](bool up) {
        if (up) target->nextFrame();
        // noInternet stands on frame 5 only; elsewhere a "down" report changes nothing.
        else if (Clip* noInternet = target->findChild("noInternet")) noInternet->gotoAndPlay(6);
    });
}

void onLocationChange(const std::weak_ptr<BannerState>& weak, Services& s, const std::string& location) {
    const auto state = weak.lock();
    if (!state || !state->view || location == state->address) return;
    s.log.line(std::string(kRemovingAdvert));
    state->view->setShown(false);
    state->view.reset();
    // Without this, a banner shown before and after would compare true with true, and the
    // replacement view would never get setShown.
    state->viewShown.reset();
    if (opensInBrowser(location)) s.browser.open(location);
}

// Each tick from the banner's second: a view while it has none, on screen exactly while the banner is.
void bannerTick(const std::shared_ptr<Banners>& banners, Clip& banner) {
    const auto state = banners->of(banner);
    // The first tick counts to 1 and returns; the second creates the view. The count never drops
    // back by itself, so a dropped view is replaced on the next tick.
    if (++state->ticks < 2) return;
    Services& s = services(banner);
    if (!state->view) {
        state->view = s.network.newWebView(art::kAdvertRect);
        Services* services = &s;
        // The state owns the view, so a shared pointer held by the view's handler would form a
        // cycle that frees neither.
        state->view->onLocationChange([weak = std::weak_ptr<BannerState>(state), services](const std::string& location) {
            onLocationChange(weak, *services, location);
        });
        state->view->load(state->address);
    }
    const bool shown = banner.shown();
    if (state->viewShown != shown) {
        state->view->setShown(shown);
        state->viewShown = shown;
    }
}

void startBanner(const std::shared_ptr<Banners>& banners, Clip& banner, std::string_view path) {
    const auto state = banners->of(banner);
    state->address = services(banner).makerSite + std::string(path);
    state->ticks = 0;
    banner.listen(Listen::EnterFrame, "advertTick", [banners](Clip& b) { bannerTick(banners, b); });
}

} // namespace

bool opensInBrowser(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "http://")) rest = address.substr(7);
    else if (startsWithNoCase(address, "https://")) rest = address.substr(8);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void defineAdvertArea(Library& library) {
    auto areas = std::make_shared<Areas>();
    auto banners = std::make_shared<Banners>();

    ClipType& none = library.define(kNoInternetType, art::kNoInternetFrames)
                         .action(1, [](Clip& c) { c.stop(); })
                         .action(art::kNoInternetFrames, [](Clip& c) { c.stop(); });
    // Frames below 6 get no drawing, so the clip shows nothing while stopped on frame 1. The
    // number is captured by value because the lambda outlives the loop step.
    for (int f = 6; f <= art::kNoInternetFrames; ++f) none.drawing(f, [f] { return art::noInternet(f); });

    library.define(kProductBannerType, 95)
        .drawingAll(art::advertBanner(true))
        .action(1,
                [banners](Clip& b) {
                    b.play();
                    startBanner(banners, b, kProductPagePath);
                })
        .action(95, [](Clip& b) {
            b.stop();
            // The area has normally stopped on frame 10 by now, so this takes it to 11, where the
            // mobile banner is placed.
            b.parent().nextFrame();
        });

    library.define(kMobileBannerType, 1).drawingAll(art::advertBanner(false)).action(1, [banners](Clip& b) {
        b.stop();
        startBanner(banners, b, kMobilePagePath);
    });

    ClipType& area = library.define(kAdvertAreaType, 15)
                         .action(1, [](Clip& c) { c.play(); })
                         .action(5, [areas](Clip& c) { startProbe(areas, c); })
                         .action(6, [](Clip& c) { c.play(); })
                         .action(10, [](Clip& c) { c.stop(); })
                         .action(11, [](Clip& c) { c.play(); })
                         .action(15, [](Clip& c) { c.stop(); })
                         .place({.type = kNoInternetType, .name = "noInternet", .first = 5, .last = 5})
                         .place({.type = kProductBannerType, .name = "productBanner", .first = 6, .last = 10})
                         .place({.type = kMobileBannerType, .name = "mobileBanner", .first = 11, .last = 15});
    for (int f = 1; f <= 15; ++f) area.drawing(f, [f] { return art::advertArea(f); });
}

} // namespace qv::shell
