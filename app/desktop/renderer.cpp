#include "app/desktop/renderer.h"

#include "app/desktop/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// A picture bigger than this many stage units is drawn shape by shape rather than kept.
constexpr long kLargestPicture = 2L * 800 * 480;
// An opaque middle of fewer pixels stays in its picture: copying it apart, and cutting what it
// covers, cost more than they save (measured on the screens at both window sizes).
constexpr int kSmallestMiddle = 128 * 128;

bool wrappable(const SDL_Surface& screen) {
    const Uint32 f = screen.format->format;
    return (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(&screen);
}

// cairo keeps colours premultiplied by alpha; an SDL surface keeps them straight. True when every
// pixel is opaque.
bool unpremultiply(SDL_Surface& surface) {
    bool opaque = true;
    auto* pixels = static_cast<unsigned char*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            if (a == 255) continue;
            opaque = false;
            if (a == 0) continue;
            const auto un = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
        }
    }
    return opaque;
}

// Copies `from` of `source` to `to` (of the same size, both inside their surfaces) of `target`, in
// the same pixel format. Through the cache: SDL's own copy writes past it, and what is drawn over
// those pixels next would have to fetch them back.
void copyRows(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, const SDL_Rect& to) {
    const auto* in = static_cast<const unsigned char*>(source.pixels) + from.y * source.pitch + from.x * 4;
    auto* out = static_cast<unsigned char*>(target.pixels) + to.y * target.pitch + to.x * 4;
    const auto bytes = static_cast<std::size_t>(from.w) * 4;
    for (int row = 0; row < from.h; ++row, in += source.pitch, out += target.pitch) std::memcpy(out, in, bytes);
}

// Paints `count` primitives from `first` with cairo onto an ARGB8888 surface, under `transform`.
void paintOnto(SDL_Surface& target, const cairo_matrix_t& transform, const Primitive* first, std::size_t count) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(target.pixels),
                                                                   CAIRO_FORMAT_ARGB32, target.w, target.h, target.pitch);
    cairo_t* cr = cairo_create(surface);
    cairo_set_matrix(cr, &transform);
    for (std::size_t i = 0; i < count; ++i) shapes::paint(cr, first[i]);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

} // namespace

Renderer::Renderer(SDL_Window* window, SDL_Renderer* output, const std::string& fontFile, DrawingWay way)
    : window_(window), output_(output), way_(way), text_(std::make_unique<TextPainter>(fontFile)) {}

Renderer::~Renderer() {
    dropCanvas();
    if (texture_) SDL_DestroyTexture(texture_);
}

void Renderer::dropCanvas() {
    if (view_) SDL_FreeSurface(view_);
    view_ = nullptr;
    if (cr_) cairo_destroy(cr_);
    if (canvas_) cairo_surface_destroy(canvas_);
    cr_ = nullptr;
    canvas_ = nullptr;
    screenPixels_ = nullptr;
}

void Renderer::deviceReset() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

Size Renderer::outputSize() const {
    Size s{static_cast<int>(kStageWidth), static_cast<int>(kStageHeight)};
    if (output_) SDL_GetRendererOutputSize(output_, &s.w, &s.h);
    else if (SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr) s = {screen->w, screen->h};
    return s;
}

void Renderer::prepareCanvas() {
    // Asked anew each frame: after a resize or a change of full screen the size is new, and SDL
    // makes the window's surface again.
    const Letterbox box(outputSize(), kStageWidth, kStageHeight);
    const int w = std::max(1, box.w()), h = std::max(1, box.h());
    if (w != box_.w() || h != box_.h() || !canvas_) {
        // A new scale: every kept picture and word is made again at it.
        if (w != box_.w() || h != box_.h()) {
            pictures_.clear();
            text_->forget();
        }
        sx_ = w / kStageWidth;
        sy_ = h / kStageHeight;
        pictures_.setBudget(static_cast<std::size_t>(PictureCache::kBudgetBytes * std::max(1.0, sx_ * sy_)));
    }
    box_ = box;
    SDL_Surface* screen = (!output_ && window_) ? SDL_GetWindowSurface(window_) : nullptr;
    if (screen && wrappable(*screen)) {
        auto* pixels = static_cast<unsigned char*>(screen->pixels) + box.y() * screen->pitch + box.x() * 4;
        if (onScreen_ && canvas_ && pixels == screenPixels_ && screen->pitch == screenPitch_ &&
            cairo_image_surface_get_width(canvas_) == w && cairo_image_surface_get_height(canvas_) == h)
            return;
        dropCanvas();
        const auto format =
            screen->format->format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
        canvas_ = cairo_image_surface_create_for_data(pixels, format, w, h, screen->pitch);
        screenPixels_ = pixels;
        screenPitch_ = screen->pitch;
        onScreen_ = true;
    } else {
        if (!onScreen_ && canvas_ && cairo_image_surface_get_width(canvas_) == w &&
            cairo_image_surface_get_height(canvas_) == h)
            return;
        dropCanvas();
        canvas_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        onScreen_ = false;
    }
    cr_ = cairo_create(canvas_);
    const bool alpha = cairo_image_surface_get_format(canvas_) == CAIRO_FORMAT_ARGB32;
    view_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(canvas_), w, h, 32,
                                               cairo_image_surface_get_stride(canvas_),
                                               alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS || !view_) {
        dropCanvas();
        throw std::runtime_error("cannot make the stage's canvas");
    }
}

Renderer::Device Renderer::origin(Point at) const { return {std::round(at.x * sx_), std::round(at.y * sy_)}; }

Rect Renderer::onDevice(const Rect& box, Device at) const {
    return {at.x + box.x * sx_, at.y + box.y * sy_, box.w * sx_, box.h * sy_};
}

SDL_Rect Renderer::canvasBox() const {
    return {0, 0, cairo_image_surface_get_width(canvas_), cairo_image_surface_get_height(canvas_)};
}

void Renderer::drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles) {
    prepareCanvas();
    pictures_.nextFrame();
    paints_.clear();
    // Under everything, white.
    Paint clear;
    clear.kind = Paint::Kind::Clear;
    clear.bounds = canvasBox();
    paints_.push_back(clear);
    const Clip* pressed = runtime.pointerOverPressedButton() ? runtime.pressedButton() : nullptr;
    listClip(runtime.root(), pressed, 255);
    // The banner tiles on top of everything. Their drawings are all made before any is listed, so
    // the list's pointers into them hold.
    tileDrawings_.clear();
    for (const auto& tile : tiles)
        if (tile.shown) tileDrawings_.push_back(tileDrawing(tile));
    for (const Drawing& drawing : tileDrawings_) listPrimitives(drawing, 0, drawing.size(), {0, 0}, 255);
    paintList();
    cairo_surface_flush(canvas_);
}

void Renderer::present() {
    if (!canvas_) return;
    const int w = cairo_image_surface_get_width(canvas_), h = cairo_image_surface_get_height(canvas_);
    const SDL_Rect to{box_.x(), box_.y(), w, h};
    if (output_) {
        if (!texture_ || textureW_ != w || textureH_ != h) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(output_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!texture_) return;
            textureW_ = w;
            textureH_ = h;
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        }
        SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(canvas_),
                          cairo_image_surface_get_stride(canvas_));
        SDL_SetRenderTarget(output_, nullptr);
        SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
        SDL_RenderClear(output_);
        SDL_RenderCopy(output_, texture_, nullptr, &to);
        SDL_RenderPresent(output_);
        return;
    }
    SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!screen) return;
    // The bars: black on each side the stage leaves. The stage never draws there, so they are filled
    // only on a surface SDL made anew (after a resize or a change of full screen) or around a new box.
    const Bars bars{screen, screen->w, screen->h, to.x, to.y, to.w, to.h};
    if (!(bars == bars_)) {
        bars_ = bars;
        const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
        const SDL_Rect sides[4] = {{0, 0, screen->w, to.y},
                                   {0, to.y + to.h, screen->w, screen->h - to.y - to.h},
                                   {0, to.y, to.x, to.h},
                                   {to.x + to.w, to.y, screen->w - to.x - to.w, to.h}};
        for (const SDL_Rect& side : sides)
            if (side.w > 0 && side.h > 0) SDL_FillRect(screen, &side, black);
    }
    if (!onScreen_) {
        // A window surface of a format cairo cannot draw on: our canvas, converted as it is copied.
        SDL_Rect where = to;
        SDL_SetSurfaceBlendMode(view_, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(view_, nullptr, screen, &where);
    }
    SDL_UpdateWindowSurface(window_);
}

void Renderer::listClip(const Clip& clip, const Clip* pressed, std::uint8_t shade) {
    if (!clip.visible()) return;
    if (&clip == pressed) shade = kPressedShade;
    const Point at = clip.stagePosition();
    if (const Drawing* drawing = clip.type().drawingFor(clip)) {
        if (way_ == DrawingWay::Cached) listCached(*drawing, at, shade);
        else listPrimitives(*drawing, 0, drawing->size(), at, shade);
    }
    if (const auto& style = clip.type().textStyle(); style && !clip.text().empty())
        listWords(clip.text(), style->box, style->fontSize, shapes::shaded(style->color, shade), style->align,
                  origin(at));
    for (const auto& child : clip.children()) listClip(*child, pressed, shade);
}

const std::vector<DrawingPiece>& Renderer::piecesFor(const Drawing& drawing) {
    auto it = pieces_.find(&drawing);
    if (it == pieces_.end()) it = pieces_.emplace(&drawing, piecesOf(drawing)).first;
    return it->second;
}

void Renderer::listCached(const Drawing& drawing, Point at, std::uint8_t shade) {
    const auto& pieces = piecesFor(drawing);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DrawingPiece& piece = pieces[i];
        // A pressed button is drawn darker, shape by shape; a huge picture is not worth keeping.
        const bool kept = piece.kind == DrawingPiece::Kind::Picture && shade == 255 &&
                          static_cast<long>(piece.w) * piece.h <= kLargestPicture;
        if (kept) listPicture(drawing, i, piece, at);
        else listPrimitives(drawing, piece.first, piece.last, at, shade);
    }
}

SDL_Surface* Renderer::makePicture(const Drawing& drawing, const DrawingPiece& piece, int x, int y, int w, int h,
                                   PictureCore& core) const {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    // A new surface is clear; the shapes are drawn onto it as they would be onto the stage, the
    // picture's corner standing at (x, y) of the drawing's whole-pixel origin.
    cairo_matrix_t transform;
    cairo_matrix_init(&transform, sx_, 0, 0, sy_, -x, -y);
    paintOnto(*picture, transform, &drawing[piece.first], piece.last - piece.first);
    // Opaque pixels are copied in the canvas's own format, row by row, with nothing converted.
    const Uint32 canvasFormat = view_ ? view_->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
    if (unpremultiply(*picture)) {
        if (canvasFormat != picture->format->format) {
            if (SDL_Surface* same = SDL_ConvertSurfaceFormat(picture, canvasFormat, 0)) {
                SDL_FreeSurface(picture);
                picture = same;
            }
        }
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        return picture;
    }
    // Its opaque middle, if it is big enough to be worth covering with or cutting, is kept apart and
    // left clear in the picture: the rest is blended whole, the middle copied where it is seen.
    const SDL_Rect middle = w * h >= kSmallestMiddle ? largestOpaqueBox(*picture) : SDL_Rect{0, 0, 0, 0};
    if (middle.w * middle.h >= kSmallestMiddle) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, middle.w, middle.h, 32, canvasFormat);
        if (part) {
            SDL_Rect from = middle;
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(picture, &from, part, nullptr);
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            SDL_FillRect(picture, &from, 0);
            core = {part, {middle.x, middle.y}};
        }
    }
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(picture, 1);
    return picture;
}

void Renderer::listPicture(const Drawing& drawing, std::size_t index, const DrawingPiece& piece, Point at) {
    // The piece's box in window pixels, from the drawing's origin.
    const int x = static_cast<int>(std::floor(piece.x * sx_)), y = static_cast<int>(std::floor(piece.y * sy_));
    const int w = static_cast<int>(std::ceil((piece.x + piece.w) * sx_)) - x;
    const int h = static_cast<int>(std::ceil((piece.y + piece.h) * sy_)) - y;
    if (w <= 0 || h <= 0) return;
    PictureCore core;
    SDL_Surface* picture = pictures_.find(&drawing, index, &core);
    if (!picture) {
        picture = makePicture(drawing, piece, x, y, w, h, core);
        if (!picture) {
            listPrimitives(drawing, piece.first, piece.last, at, 255);
            return;
        }
        pictures_.keep(&drawing, index, picture, core);
    }
    const Device o = origin(at);
    const SDL_Rect box{static_cast<int>(o.x) + x, static_cast<int>(o.y) + y, w, h};
    listSurface(picture, box);
    if (core.surface) listSurface(core.surface, {box.x + core.at.x, box.y + core.at.y, core.surface->w, core.surface->h});
}

void Renderer::listSurface(SDL_Surface* picture, const SDL_Rect& box) {
    Paint p;
    p.kind = Paint::Kind::Picture;
    p.picture = picture;
    p.bounds = box;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(picture, &mode);
    if (mode == SDL_BLENDMODE_NONE) p.cover = box;
    paints_.push_back(p);
}

void Renderer::listPrimitives(const Drawing& drawing, std::size_t first, std::size_t last, Point at,
                              std::uint8_t shade) {
    const Device o = origin(at);
    for (std::size_t i = first; i < last; ++i) {
        const Primitive& prim = drawing[i];
        if (prim.shape == Shape::Text) {
            if (prim.fill) listWords(prim.text, prim.box, prim.fontSize, shapes::shaded(*prim.fill, shade), prim.align, o);
            continue;
        }
        if (!prim.fill && !(prim.stroke && prim.strokeWidth > 0)) continue;
        Paint p;
        p.drawing = &drawing;
        p.first = i;
        p.at = o;
        p.shade = shade;
        const bool plain = plainOpaqueRect(prim);
        if (plain && !prim.box.empty()) {
            // A plain opaque rectangle: it touches the pixels its edges run through, and covers the
            // ones inside them whole.
            const Rect r = onDevice(prim.box, o);
            const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
            const int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
            const int in0 = static_cast<int>(std::ceil(r.x)), inY0 = static_cast<int>(std::ceil(r.y));
            const int in1 = static_cast<int>(std::floor(r.right())), inY1 = static_cast<int>(std::floor(r.bottom()));
            p.kind = Paint::Kind::Fill;
            p.bounds = {x0, y0, x1 - x0, y1 - y0};
            p.cover = {in0, inY0, in1 - in0, inY1 - inY0};
        }
        // Shapes join the paint before them when they can.
        if (!plain && !paints_.empty()) {
            Paint& before = paints_.back();
            if (before.kind == Paint::Kind::Shapes && before.drawing == &drawing && before.last == i &&
                before.shade == shade && before.at.x == o.x && before.at.y == o.y) {
                before.last = i + 1;
                continue;
            }
        }
        p.last = i + 1;
        paints_.push_back(p);
    }
}

void Renderer::listWords(const std::string& words, const Rect& box, double fontSize, Color color, Align align,
                         Device at) {
    Paint p;
    p.kind = Paint::Kind::Words;
    p.words = &words;
    p.box = box;
    p.fontSize = fontSize;
    p.color = color;
    p.align = align;
    p.at = at;
    paints_.push_back(p);
}

void Renderer::paintList() {
    // From the last paint back: what of each is seen, before the part it covers is added. Shapes
    // and words are drawn whole.
    covered_.clear();
    seen_.clear();
    const SDL_Rect canvas = canvasBox();
    for (std::size_t i = paints_.size(); i-- > 0;) {
        Paint& p = paints_[i];
        if (p.kind == Paint::Kind::Clear || p.kind == Paint::Kind::Picture || p.kind == Paint::Kind::Fill) {
            SDL_Rect onCanvas;
            p.firstSeen = seen_.size();
            p.seenCount = SDL_IntersectRect(&p.bounds, &canvas, &onCanvas) ? covered_.seenParts(onCanvas, seen_) : 0;
        }
        // The direct way draws everything it lists.
        if (way_ == DrawingWay::Cached) covered_.cover(p.cover);
    }
    for (const Paint& p : paints_) paint(p);
}

void Renderer::paint(const Paint& p) {
    switch (p.kind) {
    case Paint::Kind::Clear:
        if (!p.seenCount) return;
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_new_path(cr_);
        for (std::size_t k = p.firstSeen; k < p.firstSeen + p.seenCount; ++k)
            cairo_rectangle(cr_, seen_[k].x, seen_[k].y, seen_[k].w, seen_[k].h);
        cairo_fill(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        return;
    case Paint::Kind::Picture:
        if (!p.seenCount) return;
        cairo_surface_flush(canvas_);
        if (SDL_HasSurfaceRLE(p.picture)) {
            // A run-length coded picture is copied whole: reaching into it costs more than the
            // pixels left out save.
            SDL_Rect to = p.bounds;
            SDL_BlitSurface(p.picture, nullptr, view_, &to);
        } else for (std::size_t k = p.firstSeen; k < p.firstSeen + p.seenCount; ++k) {
            SDL_Rect from{seen_[k].x - p.bounds.x, seen_[k].y - p.bounds.y, seen_[k].w, seen_[k].h};
            if (p.picture->format->format == view_->format->format) {
                copyRows(*p.picture, from, *view_, seen_[k]);
                continue;
            }
            SDL_Rect to = seen_[k];
            SDL_BlitSurface(p.picture, &from, view_, &to);
        }
        cairo_surface_mark_dirty(canvas_);
        return;
    case Paint::Kind::Fill: {
        // The rectangle's share of each part seen: together they touch each pixel as the whole
        // rectangle would.
        const Primitive& prim = (*p.drawing)[p.first];
        const Rect r = onDevice(prim.box, p.at);
        cairo_new_path(cr_);
        for (std::size_t k = p.firstSeen; k < p.firstSeen + p.seenCount; ++k) {
            const SDL_Rect& s = seen_[k];
            const double x0 = std::max<double>(r.x, s.x), y0 = std::max<double>(r.y, s.y);
            const double x1 = std::min<double>(r.right(), s.x + s.w), y1 = std::min<double>(r.bottom(), s.y + s.h);
            if (x1 > x0 && y1 > y0) cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
        }
        shapes::setColor(cr_, *prim.fill, p.shade);
        cairo_fill(cr_);
        return;
    }
    case Paint::Kind::Shapes: paintShapes(p); return;
    case Paint::Kind::Words: {
        // Words that fit are blended as pictures are; shrunk ones are drawn by cairo.
        const Rect box = onDevice(p.box, p.at);
        placed_.clear();
        if (!text_->place(*p.words, box, p.fontSize * sy_, p.color, p.align, placed_)) {
            text_->draw(cr_, *p.words, box, p.fontSize * sy_, p.color, p.align);
            return;
        }
        if (placed_.empty()) return;
        cairo_surface_flush(canvas_);
        for (const TextPainter::Placed& words : placed_) {
            SDL_Rect to{words.x, words.y, words.words->w, words.words->h};
            SDL_BlitSurface(words.words, nullptr, view_, &to);
        }
        cairo_surface_mark_dirty(canvas_);
        return;
    }
    }
}

void Renderer::paintShapes(const Paint& p) {
    cairo_save(cr_);
    cairo_translate(cr_, p.at.x, p.at.y);
    cairo_scale(cr_, sx_, sy_);
    for (std::size_t i = p.first; i < p.last; ++i) shapes::paint(cr_, (*p.drawing)[i], p.shade);
    cairo_restore(cr_);
}

Drawing Renderer::tileDrawing(const DesktopNetwork::Tile& tile) {
    return {
        draw::roundRect(tile.rect, 10, kBannerTileFill, kBannerTileEdge, 2),
        draw::text({tile.rect.x + 12, tile.rect.y, tile.rect.w - 24, tile.rect.h}, tile.title, 24, kBannerTileInk),
    };
}

void Renderer::drawShapesOnto(SDL_Surface& target, const Drawing& drawing, Point at) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&target) || drawing.empty()) return;
    cairo_matrix_t transform;
    cairo_matrix_init_translate(&transform, at.x, at.y);
    paintOnto(target, transform, drawing.data(), drawing.size());
    unpremultiply(target);
}

} // namespace qv
