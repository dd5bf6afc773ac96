#pragma once
// Words on the stage: SDL2_ttf renders each (text, pixel size, colour) once, and the painter keeps it
// as a ready run-length coded picture for the next frames (the clear between the letters skipped,
// their insides copied); words too big for their box are rendered at the size that fits. The least
// recently drawn go when there are too many (counts change often). Sizes are in the stage's pixels,
// so words drawn at the window's scale are rendered at the scaled size, as sharp as at the stage's
// own.

#include "engine/drawing.h"

#include <SDL_ttf.h>
#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qv {

class TextPainter {
public:
    static constexpr std::size_t kCacheCap = 400;

    // Throws std::runtime_error when the font file cannot be opened.
    explicit TextPainter(std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // `text` (lines split at '\n') laid out in `box` (in device pixels): aligned across, centred
    // down, scaled down to fit the box when a line is wider or the lines taller. Each line stands on
    // whole pixels.
    struct Placed {
        SDL_Surface* words;
        int x, y;
    };
    // Appends each line's picture and place to `out`, at the words' own size or, when they are too
    // big for the box, at the largest size that fits; false when none does (then draw them with
    // draw(), which shrinks the words' picture).
    bool place(const std::string& text, const Rect& box, double pixelSize, Color color, Align align,
               std::vector<Placed>& out);
    // Draws the words with cairo, shrunk as they need.
    void draw(cairo_t* cr, const std::string& text, const Rect& box, double pixelSize, Color color, Align align);

    // Lets go of every kept word (the scale changed).
    void forget();
    std::size_t cached() const { return labels_.size(); }

private:
    // One line of words at one size and colour.
    struct Label {
        SDL_Surface* words = nullptr;        // straight alpha, blended; owned by the painter
        cairo_surface_t* picture = nullptr;  // the same, premultiplied for cairo, once needed
        int w = 0;
        int h = 0;
    };
    TTF_Font* font(int pixelSize);
    // The painter's own label of a line (none for empty text), kept until the cache trims it.
    Label* kept(const std::string& text, int pixelSize, Color color);
    struct Line {
        Label* label;  // none: an empty line
        int h;
        double x, y;
    };
    // The lines' labels and places, and the scale they are drawn at.
    double layout(const std::string& text, const Rect& box, double pixelSize, Color color, Align align);
    cairo_surface_t* pictureOf(Label& label);
    static void release(Label& label);

    std::vector<Line> lines_;  // the last layout, kept for its room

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
