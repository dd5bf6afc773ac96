#pragma once
// Words on the stage: SDL2_ttf renders each (text, size, colour) once into a texture, which is kept
// for the next frames; the least recently drawn go when there are too many (counts change often).

#include "engine/drawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace qv {

class TextPainter {
public:
    static constexpr std::size_t kCacheCap = 400;

    // Throws std::runtime_error when the font file cannot be opened.
    TextPainter(SDL_Renderer* renderer, std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    // One line of text at a pixel size; an empty texture for empty text or text the font cannot take.
    Label label(const std::string& text, int pixelSize, Color color);

    // Draws `text` (lines split at '\n') in `box`: aligned across, centred down, scaled down to fit
    // the box's width when a line is wider.
    void draw(const std::string& text, const Rect& box, double fontSize, Color color, Align align);

    // After the renderer lost its textures.
    void forgetTextures();
    std::size_t cached() const { return labels_.size(); }

private:
    TTF_Font* font(int pixelSize);

    using Key = std::tuple<std::string, int, std::uint32_t>;
    struct Entry {
        Label label;
        std::uint64_t lastUse = 0;
    };

    SDL_Renderer* renderer_;
    std::string fontFile_;
    TTF_Font* font_ = nullptr;
    int size_ = 0;
    std::map<Key, Entry> labels_;
    std::uint64_t uses_ = 0;
};

} // namespace qv
