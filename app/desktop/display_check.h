#pragma once
// A desktop program with no display to show it on stops at once with a clear word, instead of running
// unseen: SDL, finding no display, falls back to its offscreen driver and carries on.

#include <optional>
#include <string>
#include <vector>

namespace qv {

// Before SDL starts: what is missing when neither X11's DISPLAY nor Wayland's WAYLAND_DISPLAY is set
// and SDL was not told which video driver to use (SDL_VIDEODRIVER, e.g. for tests); nothing
// otherwise. Empty values count as unset.
std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

// After SDL started with `chosenDriver`: what is missing when that is one of SDL's drivers that show
// nothing (offscreen, dummy) and SDL_VIDEODRIVER did not ask for it, i.e. no display that is set
// could be opened; nothing otherwise.
std::optional<std::string> unseenDisplay(const char* chosenDriver, const char* display, const char* waylandDisplay,
                                         const char* videoDriver);

// The video drivers for SDL to try when SDL_VIDEODRIVER names none: `sdlDrivers` (SDL's own, in its
// order) without Wayland when Wayland cannot be reached at all (no XDG_RUNTIME_DIR and no
// WAYLAND_DISPLAY that is a full path, as in an ssh or su session), where its library would print
// a line of its own before the app's; nothing for SDL's own choice.
std::optional<std::string> videoDriversToTry(const std::vector<std::string>& sdlDrivers, const char* waylandDisplay,
                                             const char* runtimeDir, const char* videoDriver);

// The same two, from this process's environment.
std::optional<std::string> missingDisplay();
std::optional<std::string> unseenDisplay(const char* chosenDriver);
std::optional<std::string> videoDriversToTry(const std::vector<std::string>& sdlDrivers);

} // namespace qv
