#include "app/desktop/renderer.h"

#include <stdexcept>
#include <string>

namespace qv {

Renderer::Renderer(SDL_Renderer* renderer, TextPainter& text) : renderer_(renderer), text_(text) { makeStage(); }

Renderer::~Renderer() {
    if (stage_) SDL_DestroyTexture(stage_);
}

void Renderer::makeStage() {
    if (stage_) SDL_DestroyTexture(stage_);
    stage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
    if (!stage_) throw std::runtime_error(std::string("cannot make the stage texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(stage_, SDL_ScaleModeLinear);
}

void Renderer::deviceReset() {
    text_.forgetTextures();
    makeStage();
}

void Renderer::drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles) {
    SDL_SetRenderTarget(renderer_, stage_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    drawClip(runtime.root());
    for (const auto& tile : tiles)
        if (tile.shown) drawTile(tile);
    flush();
    SDL_SetRenderTarget(renderer_, nullptr);
}

void Renderer::present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box({w, h}, kStageWidth, kStageHeight);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{box.x(), box.y(), box.w(), box.h()};
    SDL_RenderCopy(renderer_, stage_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

void Renderer::drawClip(const Clip& clip) {
    if (!clip.visible()) return;
    const Point at = clip.stagePosition();
    if (const Drawing* drawing = clip.type().drawingAt(clip.frame())) drawDrawing(*drawing, at);
    if (const auto& style = clip.type().textStyle(); style && !clip.text().empty()) {
        flush();
        text_.draw(clip.text(), style->box.translated(at.x, at.y), style->fontSize, style->color, style->align);
    }
    for (const auto& child : clip.children()) drawClip(*child);
}

void Renderer::drawDrawing(const Drawing& drawing, Point at) {
    for (const Primitive& p : drawing) {
        const Rect box = p.box.translated(at.x, at.y);
        if (p.shape == Shape::Text) {
            if (!p.fill) continue;
            flush();
            text_.draw(p.text, box, p.fontSize, *p.fill, p.align);
            continue;
        }
        std::vector<Point> points;
        if (p.shape == Shape::Polygon || p.shape == Shape::Line) {
            points.reserve(p.points.size());
            for (const Point& q : p.points) points.push_back({q.x + at.x, q.y + at.y});
        } else if (p.shape == Shape::RoundRect) {
            points = shapes::roundRectOutline(box, p.radius);
        } else if (p.shape == Shape::Ellipse) {
            points = shapes::ellipseOutline(box);
        }
        if (p.shape == Shape::Line) {
            if (p.stroke) {
                scratch_.clear();
                shapes::strokePath(scratch_, points, p.strokeWidth);
                add(scratch_, *p.stroke);
            }
            continue;
        }
        if (p.fill) {
            scratch_.clear();
            if (p.shape == Shape::Rect) shapes::fillRect(scratch_, box);
            else if (p.shape == Shape::Polygon) shapes::fillPolygon(scratch_, points);
            else shapes::fillConvex(scratch_, points);
            add(scratch_, *p.fill);
        }
        if (p.stroke && p.strokeWidth > 0) {
            if (p.shape == Shape::Rect)
                points = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
            scratch_.clear();
            shapes::strokeClosed(scratch_, points, p.strokeWidth);
            add(scratch_, *p.stroke);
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
    SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

} // namespace qv
