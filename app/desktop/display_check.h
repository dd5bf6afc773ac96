#pragma once
// Before SDL is asked for a window: a desktop program with no display to show it on stops at once
// with a clear word, instead of running unseen (SDL would otherwise try a console or offscreen
// driver, or wait).

#include <optional>
#include <string>

namespace qv {

// What is missing, as the line to print; nothing when there is a display (X11's DISPLAY, Wayland's
// WAYLAND_DISPLAY) or SDL was told which video driver to use (SDL_VIDEODRIVER, e.g. for tests).
// Empty values count as unset.
std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

// The same, from this process's environment.
std::optional<std::string> missingDisplay();

} // namespace qv
