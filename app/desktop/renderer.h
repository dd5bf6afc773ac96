#pragma once
// Draws the stage: every shown clip's drawing for its current frame at its stage position, parents
// before children (a hidden clip hides all it holds), text fields with their text, then the banner
// tiles on top. The stage is drawn at its own size into a texture, which is then scaled into the
// letterboxed part of the window.

#include "app/desktop/letterbox.h"
#include "app/desktop/shapes.h"
#include "app/desktop/text_painter.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_network.h"

#include <SDL.h>

#include <vector>

namespace qv {

// A banner's web view on the desktop: a light tile with its page's title.
inline constexpr Color kBannerTileFill{250, 250, 244, 255};
inline constexpr Color kBannerTileEdge{120, 130, 150, 255};
inline constexpr Color kBannerTileInk{40, 40, 60, 255};

class Renderer {
public:
    // Throws std::runtime_error when the stage texture cannot be made.
    Renderer(SDL_Renderer* renderer, TextPainter& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage into the stage texture.
    void drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles);
    // Copies the stage texture into the window (bars black) and shows it.
    void present();
    // The stage texture, kStageWidth x kStageHeight.
    SDL_Texture* stage() const { return stage_; }

    // After the renderer lost every texture (a device reset): the stage and the words are made anew.
    void deviceReset();

    // One drawing at a stage offset, into whatever target is current; flush() sends it on.
    void drawDrawing(const Drawing& drawing, Point at);
    // Hands the shapes gathered so far to SDL (drawStage does this itself).
    void flush();

private:
    void drawClip(const Clip& clip);
    void drawTile(const DesktopNetwork::Tile& tile);
    void add(const shapes::Triangles& triangles, Color color);
    void makeStage();

    SDL_Renderer* renderer_;
    TextPainter& text_;
    SDL_Texture* stage_ = nullptr;
    shapes::Triangles scratch_;
    std::vector<SDL_Vertex> batch_;
    bool batchOpaque_ = true;
};

} // namespace qv
