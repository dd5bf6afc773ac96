#include "app/desktop/input.h"

#include <algorithm>

namespace qv {

namespace {

bool onStage(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kStageWidth && p.y < kStageHeight; }

// The nearest point on the stage: a pointer dragged onto a bar holds on at the stage's edge.
Point clamped(Point p) {
    return {std::clamp(p.x, 0.0, kStageWidth - 0.01), std::clamp(p.y, 0.0, kStageHeight - 0.01)};
}

} // namespace

Input::Input(Runtime& runtime, BannerTap bannerTap) : runtime_(runtime), bannerTap_(std::move(bannerTap)) {}

Point Input::stagePoint(Point window, Size size) const {
    return Letterbox(size, kStageWidth, kStageHeight).toStage(window);
}

Input::Outcome Input::handle(const SDL_Event& event, Size window) {
    switch (event.type) {
    case SDL_QUIT:
        return Outcome::Quit;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!active_) {
                active_ = true;
                runtime_.activate();
            }
            return Outcome::Nothing;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            letGo();
            if (active_) {
                active_ = false;
                runtime_.deactivate();
            }
            return Outcome::Nothing;
        case SDL_WINDOWEVENT_CLOSE:
            return Outcome::Quit;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Outcome::Redraw;
        default:
            return Outcome::Nothing;
        }
    case SDL_KEYDOWN:
        if (event.key.repeat) return Outcome::Nothing;
        if (event.key.keysym.sym == SDLK_F11) return Outcome::ToggleFullscreen;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) runtime_.keyDown(Key::Back);
        return Outcome::Nothing;
    // Touch also arrives as made-up mouse events; those are left out, the finger events count.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            press(Source::Mouse, 0, {double(event.button.x), double(event.button.y)}, window);
        return Outcome::Nothing;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            move(Source::Mouse, 0, {double(event.motion.x), double(event.motion.y)}, window);
        return Outcome::Nothing;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            release(Source::Mouse, 0, {double(event.button.x), double(event.button.y)}, window);
        return Outcome::Nothing;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger places are fractions of the window.
        const Point at{event.tfinger.x * window.w, event.tfinger.y * window.h};
        if (event.type == SDL_FINGERDOWN) press(Source::Finger, event.tfinger.fingerId, at, window);
        if (event.type == SDL_FINGERMOTION) move(Source::Finger, event.tfinger.fingerId, at, window);
        if (event.type == SDL_FINGERUP) release(Source::Finger, event.tfinger.fingerId, at, window);
        return Outcome::Nothing;
    }
    default:
        return Outcome::Nothing;
    }
}

void Input::press(Source source, SDL_FingerID finger, Point window, Size size) {
    if (source_ != Source::None) return;  // one pointer: a second finger or button waits its turn
    const Point p = stagePoint(window, size);
    if (!onStage(p)) return;              // a press on a bar is not on the stage
    source_ = source;
    finger_ = finger;
    bannerHeld_ = bannerTap_ && bannerTap_(p);
    if (!bannerHeld_) runtime_.press(p.x, p.y);
}

void Input::move(Source source, SDL_FingerID finger, Point window, Size size) {
    if (source_ != Source::None && (source_ != source || finger_ != finger)) return;
    if (source == Source::Finger && source_ == Source::None) return;  // fingers only move while down
    const Point p = stagePoint(window, size);
    // The mouse moving over a bar with no button down leaves the pointer where it was.
    if (source_ == Source::None && !onStage(p)) return;
    const Point q = clamped(p);
    runtime_.move(q.x, q.y);
}

void Input::release(Source source, SDL_FingerID finger, Point window, Size size) {
    if (source_ != source || finger_ != finger) return;
    source_ = Source::None;
    if (bannerHeld_) return;
    const Point q = clamped(stagePoint(window, size));
    runtime_.release(q.x, q.y);
}

void Input::letGo() {
    if (source_ == Source::None) return;
    source_ = Source::None;
    if (bannerHeld_) return;
    const Point p = runtime_.pointer();
    runtime_.release(p.x, p.y);
}

} // namespace qv
