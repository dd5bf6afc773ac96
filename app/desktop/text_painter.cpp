#include "app/desktop/text_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

std::uint32_t packed(Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) return lines;
        from = end + 1;
    }
}

// SDL_ttf's words (straight alpha) as a cairo picture (premultiplied).
cairo_surface_t* premultiplied(SDL_Surface& words) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&words, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    cairo_surface_flush(picture);
    auto* to = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < argb->h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                  y * argb->pitch);
        auto* row = reinterpret_cast<std::uint32_t*>(to + y * stride);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t p = from[x], a = p >> 24;
            const auto times = [a](std::uint32_t v) { return (v * a + 127) / 255; };
            row[x] = (a << 24) | (times((p >> 16) & 0xff) << 16) | (times((p >> 8) & 0xff) << 8) | times(p & 0xff);
        }
    }
    cairo_surface_mark_dirty(picture);
    SDL_FreeSurface(argb);
    return picture;
}

} // namespace

TextPainter::TextPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Open one size now, so a damaged file is noticed at start and not on the first word.
    if (!font(18)) {
        const std::string why = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + fontFile_ + ": " + why);
    }
}

TextPainter::~TextPainter() {
    forget();
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

namespace {

// Opened close-on-exec, so a program the app starts (the system browser) holds no descriptor of it.
TTF_Font* openFont(const std::string& file, int pixelSize) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    FILE* stream = fdopen(fd, "rb");
    if (!stream) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
        std::fclose(stream);
        return nullptr;
    }
    return TTF_OpenFontRW(rw, 1, pixelSize);
}

} // namespace

TTF_Font* TextPainter::font(int pixelSize) {
    // One open face, set to each size as it is needed: a face per size would keep its own copy of
    // the font's tables and glyphs for every size the screens ever used.
    if (!font_) {
        font_ = openFont(fontFile_, pixelSize);
        size_ = font_ ? pixelSize : 0;
        return font_;
    }
    if (size_ != pixelSize) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
        size_ = pixelSize;
    }
    return font_;
}

TextPainter::Label* TextPainter::kept(const std::string& text, int pixelSize, Color color) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{text, pixelSize, packed(color)};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUse = ++uses_;
        return &it->second.label;
    }
    Label made;
    if (TTF_Font* f = font(pixelSize)) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), {color.r, color.g, color.b, color.a})) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(surface, 1);
            made = {surface, nullptr, surface->w, surface->h};
        }
    }
    if (labels_.size() >= kCacheCap) {
        // Keep the most recently drawn three quarters.
        std::vector<std::uint64_t> uses;
        uses.reserve(labels_.size());
        for (const auto& [k, e] : labels_) uses.push_back(e.lastUse);
        const auto keep = kCacheCap * 3 / 4;
        std::nth_element(uses.begin(), uses.end() - static_cast<std::ptrdiff_t>(keep), uses.end());
        const std::uint64_t oldestKept = *(uses.end() - static_cast<std::ptrdiff_t>(keep));
        for (auto it = labels_.begin(); it != labels_.end();) {
            if (it->second.lastUse < oldestKept) {
                release(it->second.label);
                it = labels_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return &labels_.emplace(std::move(key), Entry{made, ++uses_}).first->second.label;
}

void TextPainter::release(Label& label) {
    if (label.words) SDL_FreeSurface(label.words);
    if (label.picture) cairo_surface_destroy(label.picture);
    label = {};
}

cairo_surface_t* TextPainter::pictureOf(Label& label) {
    if (label.picture || !label.words) return label.picture;
    // A run-length coded surface gives its pixels back while it is locked.
    if (SDL_LockSurface(label.words) != 0) return nullptr;
    label.picture = premultiplied(*label.words);
    SDL_UnlockSurface(label.words);
    return label.picture;
}

double TextPainter::layout(const std::string& text, const Rect& box, double pixelSize, Color color, Align align) {
    lines_.clear();
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    double height = 0;
    double widest = 0;
    for (const std::string& line : linesOf(text)) {
        Label* l = kept(line, size, color);
        if (l && !l->words) l = nullptr;
        // An empty line still takes its height.
        const TTF_Font* f = l ? nullptr : font(size);
        const int h = l ? l->h : (f ? TTF_FontLineSkip(f) : 0);
        height += h;
        widest = std::max<double>(widest, l ? l->w : 0);
        lines_.push_back({l, h, 0, 0});
    }
    // Too wide or too tall for its box: shrink the whole block evenly, never grow it.
    double scale = 1;
    if (widest > box.w && box.w > 0) scale = box.w / widest;
    if (height * scale > box.h && box.h > 0) scale = std::min(scale, box.h / height);
    double y = box.y + (box.h - height * scale) / 2;
    for (Line& line : lines_) {
        const double w = line.label ? line.label->w * scale : 0;
        double x = box.x;
        if (align == Align::Center) x = box.x + (box.w - w) / 2;
        if (align == Align::Right) x = box.right() - w;
        // On whole pixels, so a word is as crisp as it was rendered.
        line.x = static_cast<double>(std::lround(x));
        line.y = static_cast<double>(std::lround(y));
        y += line.h * scale;
    }
    return scale;
}

bool TextPainter::place(const std::string& text, const Rect& box, double pixelSize, Color color, Align align,
                        std::vector<Placed>& out) {
    if (text.empty()) return true;
    const double scale = layout(text, box, pixelSize, color, align);
    if (scale != 1) {
        // Too big for its box: rendered at the largest whole size that fits, as crisp as any other
        // words (a shrunk picture of the bigger words would be blurred, and redrawn every frame).
        int size = static_cast<int>(std::floor(std::lround(pixelSize) * scale));
        while (size >= 1 && layout(text, box, size, color, align) != 1) --size;
        if (size < 1) return false;
    }
    for (const Line& line : lines_)
        if (line.label) out.push_back({line.label->words, static_cast<int>(line.x), static_cast<int>(line.y)});
    return true;
}

void TextPainter::draw(cairo_t* cr, const std::string& text, const Rect& box, double pixelSize, Color color,
                       Align align) {
    if (text.empty()) return;
    const double scale = layout(text, box, pixelSize, color, align);
    for (Line& line : lines_) {
        cairo_surface_t* picture = line.label ? pictureOf(*line.label) : nullptr;
        if (!picture) continue;
        cairo_save(cr);
        cairo_translate(cr, line.x, line.y);
        if (scale != 1) cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        if (scale != 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void TextPainter::forget() {
    for (auto& [key, entry] : labels_) release(entry.label);
    labels_.clear();
}

} // namespace qv
