/*
 * Starts SDL video once, on first call, and remembers the outcome; the hints must precede the
 * initialisation to count.
 */
#include "tests/app/driver/offscreen_video.h"

#include <SDL.h>

namespace qv::test {

bool offscreenVideo() {
    static const bool up = [] {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    return up;
}

} // namespace qv::test
