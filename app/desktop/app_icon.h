#pragma once
// The app's mark: a blue Q on a bright orange tile. The same picture is written by hand as the
// scalable icon (app/share/*.svg); this is the one the window shows and the PNG icons are drawn from.

#include "engine/drawing.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace qv {

// The mark in a `size` x `size` square from (0, 0).
Drawing appIconDrawing(double size);

// Square pixels, row by row, each 0xAARRGGBB with straight (not premultiplied) alpha.
struct IconPixels {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

class Renderer;

// The mark drawn by `painter`, anti-aliased, on a see-through square. Throws std::runtime_error when
// SDL cannot give the surface.
IconPixels drawAppIcon(int size, Renderer& painter);

// Gives the window the mark as its icon; a failure leaves the window with the desktop's default.
void showAppIcon(SDL_Window* window, Renderer& painter);

} // namespace qv
