#include "app/desktop/renderer.h"

#include "app/desktop/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// A picture bigger than this many stage units is drawn shape by shape rather than kept.
constexpr long kLargestPicture = 2L * 800 * 480;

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

bool Renderer::coversStage(double x, double y, double w, double h) const {
    return x <= 0 && y <= 0 && x + w >= box_.w() && y + h >= box_.h();
}

void Renderer::clearUnder(bool coversStage) {
    if (cleared_) return;
    cleared_ = true;
    if (coversStage) return;
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Renderer::drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles) {
    prepareCanvas();
    pictures_.nextFrame();
    cleared_ = false;
    const Clip* pressed = runtime.pointerOverPressedButton() ? runtime.pressedButton() : nullptr;
    drawClip(runtime.root(), pressed, 255);
    for (const auto& tile : tiles)
        if (tile.shown) drawTile(tile);
    clearUnder(false);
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

void Renderer::drawClip(const Clip& clip, const Clip* pressed, std::uint8_t shade) {
    if (!clip.visible()) return;
    if (&clip == pressed) shade = kPressedShade;
    const Point at = clip.stagePosition();
    if (const Drawing* drawing = clip.type().drawingFor(clip)) {
        if (way_ == DrawingWay::Cached) drawCached(*drawing, at, shade);
        else drawPrimitives(*drawing, 0, drawing->size(), at, shade);
    }
    if (const auto& style = clip.type().textStyle(); style && !clip.text().empty())
        drawWords(clip.text(), style->box, style->fontSize, shapes::shaded(style->color, shade), style->align,
                  origin(at));
    for (const auto& child : clip.children()) drawClip(*child, pressed, shade);
}

const std::vector<DrawingPiece>& Renderer::piecesFor(const Drawing& drawing) {
    auto it = pieces_.find(&drawing);
    if (it == pieces_.end()) it = pieces_.emplace(&drawing, piecesOf(drawing)).first;
    return it->second;
}

void Renderer::drawCached(const Drawing& drawing, Point at, std::uint8_t shade) {
    const auto& pieces = piecesFor(drawing);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DrawingPiece& piece = pieces[i];
        // A pressed button is drawn darker, shape by shape; a huge picture is not worth keeping.
        const bool kept = piece.kind == DrawingPiece::Kind::Picture && shade == 255 &&
                          static_cast<long>(piece.w) * piece.h <= kLargestPicture;
        if (kept) drawPicture(drawing, i, piece, at);
        else drawPrimitives(drawing, piece.first, piece.last, at, shade);
    }
}

SDL_Surface* Renderer::makePicture(const Drawing& drawing, const DrawingPiece& piece, int x, int y, int w,
                                   int h) const {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    // A new surface is clear; the shapes are drawn onto it as they would be onto the stage, the
    // picture's corner standing at (x, y) of the drawing's whole-pixel origin.
    cairo_matrix_t transform;
    cairo_matrix_init(&transform, sx_, 0, 0, sy_, -x, -y);
    paintOnto(*picture, transform, &drawing[piece.first], piece.last - piece.first);
    if (unpremultiply(*picture)) {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    } else {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(picture, 1);
    }
    return picture;
}

void Renderer::drawPicture(const Drawing& drawing, std::size_t index, const DrawingPiece& piece, Point at) {
    // The piece's box in window pixels, from the drawing's origin.
    const int x = static_cast<int>(std::floor(piece.x * sx_)), y = static_cast<int>(std::floor(piece.y * sy_));
    const int w = static_cast<int>(std::ceil((piece.x + piece.w) * sx_)) - x;
    const int h = static_cast<int>(std::ceil((piece.y + piece.h) * sy_)) - y;
    if (w <= 0 || h <= 0) return;
    SDL_Surface* picture = pictures_.find(&drawing, index);
    if (!picture) {
        picture = makePicture(drawing, piece, x, y, w, h);
        if (!picture) {
            drawPrimitives(drawing, piece.first, piece.last, at, 255);
            return;
        }
        pictures_.keep(&drawing, index, picture);
    }
    const Device o = origin(at);
    SDL_Rect to{static_cast<int>(o.x) + x, static_cast<int>(o.y) + y, w, h};
    // A picture whose first shape is a plain opaque rectangle over the whole stage needs nothing
    // cleared under it.
    const Primitive& first = drawing[piece.first];
    const Rect under = onDevice(first.box, o);
    clearUnder(first.shape == Shape::Rect && first.fill && first.fill->a == 255 &&
               !(first.stroke && first.strokeWidth > 0) && coversStage(under.x, under.y, under.w, under.h));
    cairo_surface_flush(canvas_);
    SDL_BlitSurface(picture, nullptr, view_, &to);
    cairo_surface_mark_dirty(canvas_);
}

void Renderer::drawPrimitives(const Drawing& drawing, std::size_t first, std::size_t last, Point at,
                              std::uint8_t shade) {
    const Device o = origin(at);
    for (std::size_t i = first; i < last; ++i) {
        const Primitive& p = drawing[i];
        if (p.shape == Shape::Text) {
            if (p.fill) drawWords(p.text, p.box, p.fontSize, shapes::shaded(*p.fill, shade), p.align, o);
            continue;
        }
        if (!p.fill && !(p.stroke && p.strokeWidth > 0)) continue;
        // A plain opaque rectangle over the whole stage needs nothing cleared under it.
        const Rect r = onDevice(p.box, o);
        clearUnder(p.shape == Shape::Rect && p.fill && p.fill->a == 255 && !(p.stroke && p.strokeWidth > 0) &&
                   coversStage(r.x, r.y, r.w, r.h));
        cairo_save(cr_);
        cairo_translate(cr_, o.x, o.y);
        cairo_scale(cr_, sx_, sy_);
        shapes::paint(cr_, p, shade);
        cairo_restore(cr_);
    }
}

void Renderer::drawWords(const std::string& words, const Rect& box, double fontSize, Color color, Align align,
                         Device at) {
    clearUnder(false);
    text_->draw(cr_, words, onDevice(box, at), fontSize * sy_, color, align);
}

void Renderer::drawTile(const DesktopNetwork::Tile& tile) {
    const Drawing picture{
        draw::roundRect(tile.rect, 10, kBannerTileFill, kBannerTileEdge, 2),
        draw::text({tile.rect.x + 12, tile.rect.y, tile.rect.w - 24, tile.rect.h}, tile.title, 24, kBannerTileInk),
    };
    drawPrimitives(picture, 0, picture.size(), {0, 0}, 255);
}

void Renderer::drawShapesOnto(SDL_Surface& target, const Drawing& drawing, Point at) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&target) || drawing.empty()) return;
    cairo_matrix_t transform;
    cairo_matrix_init_translate(&transform, at.x, at.y);
    paintOnto(target, transform, drawing.data(), drawing.size());
    unpremultiply(target);
}

} // namespace qv
