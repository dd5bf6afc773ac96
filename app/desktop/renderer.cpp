#include "app/desktop/renderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// A picture bigger than this many pixels is drawn shape by shape rather than kept.
constexpr long kLargestPicture = 2L * 800 * 480;

Color shaded(Color c, std::uint8_t shade) {
    if (shade == 255) return c;
    const auto scale = [shade](std::uint8_t v) { return static_cast<std::uint8_t>(v * shade / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

int whole(double v) { return static_cast<int>(std::lround(v)); }

} // namespace

Renderer::Renderer(SDL_Window* window, SDL_Renderer* output, const std::string& fontFile, DrawingWay way)
    : window_(window), output_(output), way_(way) {
    const int w = static_cast<int>(kStageWidth), h = static_cast<int>(kStageHeight);
    // Drawn on the window's surface, the stage takes its pixel format, so that scaling needs no
    // conversion.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (!output_ && window_) {
        if (SDL_Surface* screen = SDL_GetWindowSurface(window_); screen && screen->format->BytesPerPixel == 4)
            format = screen->format->format;
    }
    stageSurface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (stageSurface_) SDL_SetSurfaceBlendMode(stageSurface_, SDL_BLENDMODE_NONE);
    if (stageSurface_) painter_ = SDL_CreateSoftwareRenderer(stageSurface_);
    if (!painter_) {
        const std::string why = SDL_GetError();
        SDL_FreeSurface(stageSurface_);
        throw std::runtime_error("cannot make the stage: " + why);
    }
    target_ = painter_;
    try {
        text_ = std::make_unique<TextPainter>(painter_, fontFile);
        makeStageTexture();
    } catch (...) {
        text_.reset();
        SDL_DestroyRenderer(painter_);
        SDL_FreeSurface(stageSurface_);
        throw;
    }
}

Renderer::~Renderer() {
    if (stage_) SDL_DestroyTexture(stage_);
    text_.reset();
    SDL_DestroyRenderer(painter_);
    SDL_FreeSurface(stageSurface_);
}

void Renderer::makeStageTexture() {
    if (!output_) return;
    if (stage_) SDL_DestroyTexture(stage_);
    stage_ = SDL_CreateTexture(output_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
    if (!stage_) throw std::runtime_error(std::string("cannot make the stage texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(stage_, SDL_ScaleModeLinear);
    // The stage is opaque everywhere: copying it needs no blending.
    SDL_SetTextureBlendMode(stage_, SDL_BLENDMODE_NONE);
}

void Renderer::deviceReset() { makeStageTexture(); }

void Renderer::drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles) {
    pictures_.nextFrame();
    SDL_SetRenderDrawColor(painter_, 255, 255, 255, 255);
    SDL_RenderClear(painter_);
    const Clip* pressed = runtime.pointerOverPressedButton() ? runtime.pressedButton() : nullptr;
    drawClip(runtime.root(), pressed, 255);
    for (const auto& tile : tiles)
        if (tile.shown) drawTile(tile);
    settlePainter();
}

void Renderer::present() {
    if (!output_) {
        presentOnSurface();
        return;
    }
    SDL_UpdateTexture(stage_, nullptr, stageSurface_->pixels, stageSurface_->pitch);
    // The drawable's size as it is now: after a resize or a change of full screen it is new.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(output_, &w, &h);
    const Letterbox box({w, h}, kStageWidth, kStageHeight);
    SDL_SetRenderTarget(output_, nullptr);
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
    SDL_RenderClear(output_);
    const SDL_Rect to{box.x(), box.y(), box.w(), box.h()};
    SDL_RenderCopy(output_, stage_, nullptr, &to);
    SDL_RenderPresent(output_);
}

void Renderer::presentOnSurface() {
    // Asked anew each time: SDL makes the window's surface again after a resize or a change of full
    // screen, at the new size.
    SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!screen) return;
    const Letterbox box({screen->w, screen->h}, kStageWidth, kStageHeight);
    SDL_Rect to{box.x(), box.y(), box.w(), box.h()};
    // The bars: black on each side the stage leaves.
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, screen->w, to.y},
                              {0, to.y + to.h, screen->w, screen->h - to.y - to.h},
                              {0, to.y, to.x, to.h},
                              {to.x + to.w, to.y, screen->w - to.x - to.w, to.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(screen, &bar, black);
    if (to.w == stageSurface_->w && to.h == stageSurface_->h) SDL_BlitSurface(stageSurface_, nullptr, screen, &to);
    else if (screen->format->format == stageSurface_->format->format)
        SDL_SoftStretchLinear(stageSurface_, nullptr, screen, &to);
    else
        SDL_BlitScaled(stageSurface_, nullptr, screen, &to);
    SDL_UpdateWindowSurface(window_);
}

void Renderer::settlePainter() {
    flush();
    SDL_RenderFlush(painter_);
}

void Renderer::drawClip(const Clip& clip, const Clip* pressed, std::uint8_t shade) {
    if (!clip.visible()) return;
    if (&clip == pressed) shade = kPressedShade;
    const Point at = clip.stagePosition();
    if (const Drawing* drawing = clip.type().drawingAt(clip.frame())) {
        if (way_ == DrawingWay::Cached) drawCached(*drawing, at, shade);
        else drawPrimitives(*drawing, 0, drawing->size(), at, shade);
    }
    if (const auto& style = clip.type().textStyle(); style && !clip.text().empty()) {
        flush();
        text_->draw(clip.text(), style->box.translated(at.x, at.y), style->fontSize, shaded(style->color, shade),
                   style->align);
    }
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
        switch (piece.kind) {
        case DrawingPiece::Kind::Picture: drawPicture(drawing, i, piece, at, shade); break;
        case DrawingPiece::Kind::Fill: {
            settlePainter();
            const Primitive& p = drawing[piece.first];
            const Color c = shaded(*p.fill, shade);
            const Rect box = p.box.translated(at.x, at.y);
            const int x = whole(box.x), y = whole(box.y);
            const SDL_Rect r{x, y, whole(box.right()) - x, whole(box.bottom()) - y};
            SDL_FillRect(stageSurface_, &r, SDL_MapRGB(stageSurface_->format, c.r, c.g, c.b));
            break;
        }
        case DrawingPiece::Kind::Words:
        case DrawingPiece::Kind::SeeThrough: drawPrimitives(drawing, piece.first, piece.last, at, shade); break;
        }
    }
}

void Renderer::drawPicture(const Drawing& drawing, std::size_t index, const DrawingPiece& piece, Point at,
                           std::uint8_t shade) {
    if (piece.w <= 0 || piece.h <= 0) return;
    // A pressed button is drawn darker, shape by shape; a huge picture is not worth keeping.
    if (shade != 255 || static_cast<long>(piece.w) * piece.h > kLargestPicture) {
        drawPrimitives(drawing, piece.first, piece.last, at, shade);
        return;
    }
    SDL_Surface* picture = pictures_.find(&drawing, index);
    if (!picture) {
        picture = SDL_CreateRGBSurfaceWithFormat(0, piece.w, piece.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* maker = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
        if (!maker) {
            SDL_FreeSurface(picture);
            drawPrimitives(drawing, piece.first, piece.last, at, shade);
            return;
        }
        // A new surface is clear; the shapes are drawn onto it opaque.
        drawShapesOnto(maker, drawing, piece.first, piece.last, {-double(piece.x), -double(piece.y)});
        SDL_RenderFlush(maker);
        SDL_DestroyRenderer(maker);
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(picture, 1);
        pictures_.keep(&drawing, index, picture);
    }
    settlePainter();
    // On whole pixels, so the copy is the drawing itself, not a resampling of it.
    SDL_Rect to{whole(at.x) + piece.x, whole(at.y) + piece.y, piece.w, piece.h};
    SDL_BlitSurface(picture, nullptr, stageSurface_, &to);
}

void Renderer::drawDrawing(const Drawing& drawing, Point at) { drawPrimitives(drawing, 0, drawing.size(), at, 255); }

void Renderer::drawShapesOnto(SDL_Renderer* target, const Drawing& drawing, std::size_t first, std::size_t last,
                              Point at) {
    flush();
    SDL_Renderer* const before = target_;
    target_ = target;
    drawPrimitives(drawing, first, last, at, 255);
    flush();
    target_ = before;
}

void Renderer::drawPrimitives(const Drawing& drawing, std::size_t first, std::size_t last, Point at,
                              std::uint8_t shade) {
    for (std::size_t i = first; i < last; ++i) {
        const Primitive& p = drawing[i];
        const Rect box = p.box.translated(at.x, at.y);
        if (p.shape == Shape::Text) {
            // Words come from the painter's own textures: only the stage can take them.
            if (!p.fill || target_ != painter_) continue;
            flush();
            text_->draw(p.text, box, p.fontSize, shaded(*p.fill, shade), p.align);
            continue;
        }
        points_.clear();
        if (p.shape == Shape::Polygon || p.shape == Shape::Line) {
            for (const Point& q : p.points) points_.push_back({q.x + at.x, q.y + at.y});
        } else if (p.shape == Shape::RoundRect) {
            points_ = shapes::roundRectOutline(box, p.radius);
        } else if (p.shape == Shape::Ellipse) {
            points_ = shapes::ellipseOutline(box);
        }
        if (p.shape == Shape::Line) {
            if (p.stroke) {
                scratch_.clear();
                shapes::strokePath(scratch_, points_, p.strokeWidth);
                add(scratch_, shaded(*p.stroke, shade));
            }
            continue;
        }
        if (p.fill) {
            scratch_.clear();
            if (p.shape == Shape::Rect) shapes::fillRect(scratch_, box);
            else if (p.shape == Shape::Polygon) shapes::fillPolygon(scratch_, points_);
            else shapes::fillConvex(scratch_, points_);
            add(scratch_, shaded(*p.fill, shade));
        }
        if (p.stroke && p.strokeWidth > 0) {
            if (p.shape == Shape::Rect)
                points_ = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
            scratch_.clear();
            shapes::strokeClosed(scratch_, points_, p.strokeWidth);
            add(scratch_, shaded(*p.stroke, shade));
        }
    }
}

void Renderer::drawTile(const DesktopNetwork::Tile& tile) {
    const Drawing picture{
        draw::roundRect(tile.rect, 10, kBannerTileFill, kBannerTileEdge, 2),
        draw::text({tile.rect.x + 12, tile.rect.y, tile.rect.w - 24, tile.rect.h}, tile.title, 24, kBannerTileInk),
    };
    drawDrawing(picture, {0, 0});
}

void Renderer::add(const shapes::Triangles& triangles, Color color) {
    // Opaque shapes need no blending, which the software renderer does pixel by pixel.
    const bool opaque = color.a == 255;
    if (opaque != batchOpaque_) {
        flush();
        batchOpaque_ = opaque;
    }
    const SDL_Color c{color.r, color.g, color.b, color.a};
    for (const Point& p : triangles)
        batch_.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}});
}

void Renderer::flush() {
    if (batch_.empty()) return;
    SDL_SetRenderDrawBlendMode(target_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

} // namespace qv
