#pragma once
// A desktop program with no display to show it on stops at once with a clear word, instead of running
// unseen: SDL, finding no display, falls back to its offscreen driver and carries on.

#include <optional>
#include <string>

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

// The same two, from this process's environment.
std::optional<std::string> missingDisplay();
std::optional<std::string> unseenDisplay(const char* chosenDriver);

} // namespace qv
