#pragma once
// Words on the stage: SDL2_ttf renders each (text, pixel size, colour) once, and the painter keeps it
// as a ready cairo picture (premultiplied, as cairo blends) for the next frames; the least recently
// drawn go when there are too many (counts change often). Sizes are in the stage's pixels, so words
// drawn at the window's scale are rendered at the scaled size, as sharp as at the stage's own.

#include "engine/drawing.h"

#include <SDL_ttf.h>
#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace qv {

class TextPainter {
public:
    static constexpr std::size_t kCacheCap = 400;

    // Throws std::runtime_error when the font file cannot be opened.
    explicit TextPainter(std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    struct Label {
        cairo_surface_t* picture = nullptr;  // owned by the painter
        int w = 0;
        int h = 0;
    };
    // One line of text at a pixel size; no picture for empty text or text the font cannot take.
    Label label(const std::string& text, int pixelSize, Color color);

    // Draws `text` (lines split at '\n') in `box` (in `cr`'s device pixels): aligned across, centred
    // down, scaled down to fit the box's width when a line is wider. Each line stands on whole pixels.
    void draw(cairo_t* cr, const std::string& text, const Rect& box, double pixelSize, Color color, Align align);

    // Lets go of every kept word (the scale changed).
    void forget();
    std::size_t cached() const { return labels_.size(); }

private:
    TTF_Font* font(int pixelSize);

    using Key = std::tuple<std::string, int, std::uint32_t>;
    struct Entry {
        Label label;
        std::uint64_t lastUse = 0;
    };

    std::string fontFile_;
    TTF_Font* font_ = nullptr;
    int size_ = 0;
    std::map<Key, Entry> labels_;
    std::uint64_t uses_ = 0;
};

} // namespace qv
