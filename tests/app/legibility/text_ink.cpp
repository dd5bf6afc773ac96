/*
 * Works out from SDL_ttf's font metrics, without drawing, the one box that a text's letters cover.
 * The constructor starts the library and opens one size, so a bad font file fails at once; other
 * sizes open on demand and stay open until the destructor. Lines are first measured unscaled,
 * because the scale depends on their total height and greatest width.
 */
#include "tests/app/legibility/text_ink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace qv::test {

TextInk::TextInk(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error("SDL_ttf does not start");
    if (!font(16)) throw std::runtime_error("cannot open " + fontFile_);
}

TextInk::~TextInk() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

// The map owns the returned font, so callers must not close it. A failed open is not stored and
// gives null.
TTF_Font* TextInk::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (f) fonts_.emplace(pixelSize, f);
    return f;
}

Rect TextInk::ink(const Primitive& text) {
    if (text.text.empty()) return {};
    const int size = std::max(1, static_cast<int>(std::lround(text.fontSize)));
    TTF_Font* f = font(size);
    if (!f) return {};
    struct Line {
        int w = 0;
        int h = 0;
        int top = 0;     // below the line's top, where its tallest letter starts
        int bottom = 0;  // and where its lowest letter ends
    };
    std::vector<Line> lines;
    std::istringstream in(text.text);
    std::string s;
    double height = 0, widest = 0;
    while (std::getline(in, s)) {
        Line l;
        l.h = TTF_FontHeight(f);
        if (s.empty()) l.h = TTF_FontLineSkip(f);
        else TTF_SizeUTF8(f, s.c_str(), &l.w, nullptr);
        // The limits start reversed so that the first letter replaces both; a line of spaces
        // leaves them reversed, which the check after the loop turns into zero height.
        int maxY = std::numeric_limits<int>::min(), minY = std::numeric_limits<int>::max();
        for (unsigned char c : s) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            // Letters beyond ASCII count as the whole line's height.
            if (c >= 0x80 || TTF_GlyphMetrics(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) {
                maxY = std::max(maxY, TTF_FontAscent(f));
                minY = std::min(minY, TTF_FontDescent(f));
                continue;
            }
            if (c == ' ') continue;
            maxY = std::max(maxY, maxy);
            minY = std::min(minY, miny);
        }
        if (maxY < minY) maxY = minY = 0;
        // Glyph heights count up from the baseline, but these count down from the line's top. With
        // an ascent of 30, letters from -6 to 22 give top 8 and bottom 36.
        l.top = TTF_FontAscent(f) - maxY;
        l.bottom = TTF_FontAscent(f) - minY;
        height += l.h;
        widest = std::max<double>(widest, l.w);
        lines.push_back(l);
    }
    const Rect& box = text.box;
    double scale = 1;
    if (widest > box.w && box.w > 0) scale = box.w / widest;
    // Text only ever shrinks. At 140 x 40 in a box of 100 x 60, the scale is 0.714 and the height
    // 28.6, so the first line starts 15.7 down.
    if (height * scale > box.h && box.h > 0) scale = std::min(scale, box.h / height);
    double y = box.y + (box.h - height * scale) / 2;
    std::optional<Rect> out;
    for (const Line& l : lines) {
        const double w = l.w * scale;
        if (l.w > 0) {
            double x = box.x;
            if (text.align == Align::Center) x = box.x + (box.w - w) / 2;
            if (text.align == Align::Right) x = box.right() - w;
            const Rect r{x, y + l.top * scale, w, (l.bottom - l.top) * scale};
            out = out ? out->united(r) : r;
        }
        // Blank lines add no ink but still move the next line down.
        y += l.h * scale;
    }
    return out.value_or(Rect{});
}

} // namespace qv::test
