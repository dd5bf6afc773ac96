#include "app/desktop/display_check.h"

#include <cstdlib>

namespace qv {

namespace {

bool set(const char* value) { return value && *value; }

} // namespace

std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
    if (set(display) || set(waylandDisplay) || set(videoDriver)) return std::nullopt;
    return "Quorvelle: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; "
           "start it from a desktop session";
}

std::optional<std::string> missingDisplay() {
    return missingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
}

} // namespace qv
