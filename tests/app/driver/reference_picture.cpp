/*
 * Draws a runtime's stage into a surface in memory and copies the pixels into an Image. The
 * surface, the SDL renderer on it and the app's Renderer are made in that order and ended in
 * reverse.
 */
#include "tests/app/driver/reference_picture.h"

#include "app/desktop/renderer.h"

#include <SDL.h>

#include <stdexcept>

namespace qv::test {

Image referencePicture(const Runtime& runtime, const std::string& fontFile) {
    const int w = static_cast<int>(kStageWidth), h = static_cast<int>(kStageHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("no surface");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Image out{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
    {
        Renderer stage(renderer, fontFile);
        stage.drawStage(runtime, {});
        stage.present();
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, which counts bytes and may be more than w * 4. The mask
            // drops alpha and leaves 0xRRGGBB.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                                      y * surface->pitch);
            for (int x = 0; x < w; ++x) out.rgb[static_cast<std::size_t>(y) * w + x] = row[x] & 0xffffff;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

} // namespace qv::test
