#pragma once
// The app's window, which shows the stage through its own surface (or through an SDL renderer when
// SDL_RENDER_DRIVER asks for one). It opens at the stage's size, or the largest size of the stage's
// shape that fits the display's usable area; it can be resized and put in full screen.

#include "app/desktop/letterbox.h"

#include <SDL.h>

#include <string>

namespace qv {

class Window {
public:
    // Throws std::runtime_error when SDL cannot give a window or a renderer. SDL's video must be up.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    // The SDL renderer asked for through SDL_RENDER_DRIVER, or none: the stage is then shown through
    // the window's own surface.
    SDL_Renderer* renderer() const { return renderer_; }
    // In the units of the mouse events (not pixels, on a high-density screen).
    Size size() const;
    // Full screen on the window's display, or back to the window it was.
    void toggleFullscreen();
    // Shown again if minimised, in front of the other windows, with the keyboard.
    void raise();

private:
    SDL_Window* window_ = nullptr;
    SDL_Rect windowed_{};  // where an unmanaged window stood before full screen
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace qv
