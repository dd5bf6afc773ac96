/*
 * Opens the SDL window, with a renderer only on request, and owns both until the destructor.
 * Whether the window is full screen is read from SDL's flags each time, not remembered here. Where
 * no window manager runs, toggleFullscreen also places the window itself, with windowed_ holding
 * the rectangle to come back to.
 */
#include "app/desktop/window.h"

#include "app/desktop/unmanaged_window.h"
#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

namespace {

Size openingSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {static_cast<int>(kStageWidth), static_cast<int>(kStageHeight)};
    return initialWindowSize({usable.w, usable.h}, kStageWidth, kStageHeight);
}

} // namespace

Window::Window(const std::string& title) {
    const Size size = openingSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kStageWidth / 4), static_cast<int>(kStageHeight / 4));
    // The stage is drawn in memory (see renderer.h): the window only shows it, through its own
    // surface, which needs no graphics driver (quickest to start, smallest in memory). An SDL
    // renderer is made only when SDL_RENDER_DRIVER in the environment asks for one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty value counts as not set, and renderer_ then stays null.
    if (!driver || !*driver) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        // The text is copied before the window goes, as further SDL calls may replace it. The
        // window must be destroyed by hand because a constructor that throws never reaches its
        // destructor.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot draw in the window: " + why);
    }
}

Window::~Window() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

Size Window::size() const {
    Size s;
    SDL_GetWindowSize(window_, &s.w, &s.h);
    return s;
}

void Window::raise() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    const bool alone = unmanaged(window_);
    // Saved only on the way in and before SDL is asked to switch; on the way out the current
    // rectangle would be the screen's, and the old place would be lost.
    if (alone && !full) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    // SDL is told even when no window manager will act, since its flag is what the next call reads
    // to know which way to go. The window is placed by hand only after this.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!alone) return;
    SDL_Rect screen{};
    // The display index is negative when SDL cannot tell, and max then picks display 0. If the
    // bounds cannot be read, the window is left where it is.
    if (full) placeUnmanaged(window_, windowed_);
    else if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) == 0)
        placeUnmanaged(window_, screen);
}

} // namespace qv
