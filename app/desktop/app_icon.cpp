/*
 * Draws the app's mark as shapes, renders it to pixels through SDL, and hands those pixels to the
 * window as its icon.
 */
#include "app/desktop/app_icon.h"

#include "app/desktop/renderer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace qv {

namespace {

constexpr Color kTile{255, 184, 48, 255};
constexpr Color kTileEdge{230, 120, 30, 255};
constexpr Color kLetter{60, 90, 200, 255};
constexpr int kWindowIconSize = 64;

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

} // namespace

Drawing appIconDrawing(double size) {
    // Coordinates are laid out on a 256-unit grid and scaled: at size 64, s is 0.25 and the tile's
    // 224 becomes 56.
    const double s = size / 256;
    Primitive ring;
    ring.shape = Shape::Ellipse;
    ring.box = {60 * s, 52 * s, 136 * s, 136 * s};
    ring.stroke = kLetter;
    ring.strokeWidth = 30 * s;
    return {
        draw::roundRect({16 * s, 16 * s, 224 * s, 224 * s}, 48 * s, kTile, kTileEdge, 8 * s),
        ring,
        draw::line({{150 * s, 142 * s}, {198 * s, 190 * s}}, kLetter, 30 * s),
    };
}

IconPixels drawAppIcon(int size, Renderer& painter) {
    std::unique_ptr<SDL_Surface, FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot make the icon's surface: ") + SDL_GetError());
    // A new surface is clear: the outside of the tile stays see-through, its edges anti-aliased.
    painter.drawShapesOnto(*surface, appIconDrawing(size), {0, 0});
    IconPixels out;
    out.size = size;
    out.argb.resize(static_cast<std::size_t>(size) * size);
    // Rows are copied one at a time because pitch counts bytes and may be larger than size * 4,
    // while the output has no padding.
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                  y * surface->pitch);
        std::copy(row, row + size, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * size);
    }
    return out;
}

void showAppIcon(SDL_Window* window, Renderer& painter) {
    try {
        IconPixels icon = drawAppIcon(kWindowIconSize, painter);
        // SDL does not copy these pixels, so `icon` must outlive the surface; being declared
        // first, it is destroyed last. A null surface just skips the icon.
        std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.argb.data(), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888));
        if (surface) SDL_SetWindowIcon(window, surface.get());
    } catch (const std::exception&) {
        // The desktop's default icon will do.
    }
}

} // namespace qv
