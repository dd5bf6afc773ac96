#include "app/desktop/app_icon.h"

#include "app/desktop/renderer.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace qv {

namespace {

constexpr Color kTile{255, 184, 48, 255};
constexpr Color kTileEdge{230, 120, 30, 255};
constexpr Color kLetter{60, 90, 200, 255};
constexpr int kOversample = 4;
constexpr int kWindowIconSize = 64;

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FreeRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Averages each `factor` x `factor` block, weighting colour by coverage so edges do not darken.
IconPixels shrink(const SDL_Surface& big, int factor) {
    IconPixels out;
    out.size = big.w / factor;
    out.argb.resize(static_cast<std::size_t>(out.size) * out.size);
    const auto* rows = static_cast<const std::uint8_t*>(big.pixels);
    for (int y = 0; y < out.size; ++y)
        for (int x = 0; x < out.size; ++x) {
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(rows + (y * factor + dy) * big.pitch);
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint32_t p = row[x * factor + dx];
                    const std::uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                }
            }
            std::uint32_t pixel = 0;
            if (a > 0)
                pixel = ((a / (factor * factor)) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
            out.argb[static_cast<std::size_t>(y) * out.size + x] = pixel;
        }
    return out;
}

} // namespace

Drawing appIconDrawing(double size) {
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
    const int big = size * kOversample;
    std::unique_ptr<SDL_Surface, FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, big, big, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot make the icon's surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, FreeRenderer> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    if (!sdl) throw std::runtime_error(std::string("cannot draw the icon: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 0);
    SDL_RenderClear(sdl.get());
    painter.drawShapesOnto(sdl.get(), appIconDrawing(big), {0, 0});
    SDL_RenderPresent(sdl.get());
    return shrink(*surface, kOversample);
}

void showAppIcon(SDL_Window* window, Renderer& painter) {
    try {
        IconPixels icon = drawAppIcon(kWindowIconSize, painter);
        std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.argb.data(), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888));
        if (surface) SDL_SetWindowIcon(window, surface.get());
    } catch (const std::exception&) {
        // The desktop's default icon will do.
    }
}

} // namespace qv
