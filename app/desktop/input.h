#pragma once
// SDL's input as the runtime's events: the mouse and touch become the one pointer, in stage
// coordinates through the letterbox; Escape and the back key become Key::Back; the window's focus
// becomes activation. The banner tiles take a press before the stage does. A pointer still held when
// the window loses focus is let go of (a release where it was) before the deactivation; SDL 2 has no
// touch-cancel event of its own, and reports a cancelled touch as the finger lifted.

#include "app/desktop/letterbox.h"
#include "engine/runtime.h"

#include <SDL.h>

#include <functional>

namespace qv {

class Input {
public:
    // Offered every press first, in stage coordinates; true when a banner tile took it.
    using BannerTap = std::function<bool(Point stage)>;

    Input(Runtime& runtime, BannerTap bannerTap);

    enum class Outcome { Nothing, Redraw, ToggleFullscreen, Quit };
    // `window`: the window's size in the units of its mouse events.
    Outcome handle(const SDL_Event& event, Size window);

    // The pointer is held by a mouse button or a finger.
    bool holding() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };

    void press(Source source, SDL_FingerID finger, Point window, Size size);
    void move(Source source, SDL_FingerID finger, Point window, Size size);
    void release(Source source, SDL_FingerID finger, Point window, Size size);
    // Ends a held press where the pointer last was (focus lost).
    void letGo();
    Point stagePoint(Point window, Size size) const;

    Runtime& runtime_;
    BannerTap bannerTap_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    bool bannerHeld_ = false;  // the held press went to a banner tile: its release goes nowhere
    bool active_ = false;
};

} // namespace qv
