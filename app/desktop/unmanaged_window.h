#pragma once
// Full screen is asked of the window manager; on an X display where none runs, nobody acts on the
// request, and SDL then believes the window covers the screen while it keeps its size (the stage
// would be drawn at full-screen scale into the small window, cut off). Where no window manager runs,
// the app moves and sizes its window itself, as a window manager would.

#include <SDL.h>

namespace qv {

// True when the window is on an X display that no window manager manages.
bool unmanaged(SDL_Window* window);
// Puts an unmanaged window on `rect`, in screen coordinates.
void placeUnmanaged(SDL_Window* window, const SDL_Rect& rect);

} // namespace qv
