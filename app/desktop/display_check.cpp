/*
 * Judges from environment strings and the driver SDL picked whether a window can be shown, and
 * words the message when it cannot. The overloads that take every value hold the rules; the short
 * ones at the end read the environment at the moment of the call and pass it on. A returned string
 * is a complaint from the first two checks, but a comma-separated driver list from
 * videoDriversToTry.
 */
#include "app/desktop/display_check.h"

#include <cstdlib>
#include <string_view>

namespace qv {

namespace {

bool set(const char* value) { return value && *value; }

} // namespace

std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
    if (set(display) || set(waylandDisplay) || set(videoDriver)) return std::nullopt;
    return "no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it from a desktop session";
}

std::optional<std::string> unseenDisplay(const char* chosenDriver, const char* display, const char* waylandDisplay,
                                         const char* videoDriver) {
    // A null driver becomes an empty view, which matches neither name below, so it raises no
    // complaint.
    const std::string_view chosen = chosenDriver ? chosenDriver : "";
    if (chosen != "offscreen" && chosen != "dummy") return std::nullopt;
    if (set(videoDriver) && chosen == videoDriver) return std::nullopt;
    std::string tried;
    // DISPLAY=:0 with WAYLAND_DISPLAY=wayland-0 gives "DISPLAY=:0 nor WAYLAND_DISPLAY=wayland-0";
    // an unset one is left out.
    for (const auto& [name, value] : {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", waylandDisplay}}) {
        if (!set(value)) continue;
        if (!tried.empty()) tried += " nor ";
        tried += name;
        tried += '=';
        tried += value;
    }
    if (tried.empty()) tried = "no display";
    return "no display: cannot open " + tried + "; start it from a desktop session";
}

std::optional<std::string> videoDriversToTry(const std::vector<std::string>& sdlDrivers, const char* waylandDisplay,
                                             const char* runtimeDir, const char* videoDriver) {
    // A bare name such as wayland-0 is looked up inside XDG_RUNTIME_DIR, so without that folder
    // only a full path can lead to a Wayland socket.
    if (set(videoDriver) || set(runtimeDir) || (set(waylandDisplay) && waylandDisplay[0] == '/')) return std::nullopt;
    std::string out;
    for (const auto& driver : sdlDrivers) {
        // The order of the rest is kept: x11, wayland, offscreen becomes "x11,offscreen".
        if (driver == "wayland") continue;
        if (!out.empty()) out += ',';
        out += driver;
    }
    return out;
}

std::optional<std::string> missingDisplay() {
    return missingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
}

std::optional<std::string> unseenDisplay(const char* chosenDriver) {
    return unseenDisplay(chosenDriver, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                         std::getenv("SDL_VIDEODRIVER"));
}

std::optional<std::string> videoDriversToTry(const std::vector<std::string>& sdlDrivers) {
    return videoDriversToTry(sdlDrivers, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"),
                             std::getenv("SDL_VIDEODRIVER"));
}

} // namespace qv
