#pragma once
// Draws the stage: every shown clip's drawing for its current frame at its stage position, parents
// before children (a hidden clip hides all it holds), text fields with their text, then the banner
// tiles on top. The button under a held pointer draws pressed: darker, it and all it holds.
//
// The stage is drawn at its own size in memory, by SDL's software renderer, then scaled into the
// letterboxed part of the window: straight onto the window's surface, or through a texture of an
// SDL renderer when the window has one. Each drawing is cut into pieces (see drawing_pieces.h): runs of
// opaque shapes are drawn once into kept pictures and copied from then on, plain rectangles are
// filled, words come from the text painter's cache. The direct way turns every shape into triangles
// on every frame; it draws the same picture and is kept as the reference the cached way is checked
// against.

#include "app/desktop/drawing_pieces.h"
#include "app/desktop/letterbox.h"
#include "app/desktop/picture_cache.h"
#include "app/desktop/shapes.h"
#include "app/desktop/text_painter.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_network.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

// A banner's web view on the desktop: a light tile with its page's title.
inline constexpr Color kBannerTileFill{250, 250, 244, 255};
inline constexpr Color kBannerTileEdge{120, 130, 150, 255};
inline constexpr Color kBannerTileInk{40, 40, 60, 255};
// A pressed button's colours are scaled by this (of 255).
inline constexpr std::uint8_t kPressedShade = 185;

enum class DrawingWay { Cached, Direct };

class Renderer {
public:
    // Shows the stage through `output` when there is one, else on `window`'s surface; words in the
    // font in `fontFile`. Throws std::runtime_error when the stage cannot be made or the font cannot
    // be opened.
    Renderer(SDL_Window* window, SDL_Renderer* output, const std::string& fontFile,
             DrawingWay way = DrawingWay::Cached);
    // Shows the stage through `output` (a window's, or a software renderer on a surface).
    Renderer(SDL_Renderer* output, const std::string& fontFile, DrawingWay way = DrawingWay::Cached)
        : Renderer(nullptr, output, fontFile, way) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage.
    void drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles);
    // Copies the stage into the window (bars black) and shows it.
    void present();
    // The stage as last drawn, kStageWidth x kStageHeight.
    const SDL_Surface& stage() const { return *stageSurface_; }

    // After the output renderer lost every texture (a device reset): its stage texture is made anew.
    void deviceReset();

    const PictureCache& pictures() const { return pictures_; }
    TextPainter& text() { return *text_; }

    // The shapes of `drawing` at `at`, drawn the direct way straight onto `target` (a surface of any
    // size, such as the app's icon); its words are left out, since the words belong to the stage.
    void drawShapesOnto(SDL_Renderer* target, const Drawing& drawing, Point at) {
        drawShapesOnto(target, drawing, 0, drawing.size(), at);
    }

private:
    void drawClip(const Clip& clip, const Clip* pressed, std::uint8_t shade);
    void drawCached(const Drawing& drawing, Point at, std::uint8_t shade);
    void drawPicture(const Drawing& drawing, std::size_t index, const DrawingPiece& piece, Point at, std::uint8_t shade);
    void drawPrimitives(const Drawing& drawing, std::size_t first, std::size_t last, Point at, std::uint8_t shade);
    void drawShapesOnto(SDL_Renderer* target, const Drawing& drawing, std::size_t first, std::size_t last, Point at);
    void drawTile(const DesktopNetwork::Tile& tile);
    void drawDrawing(const Drawing& drawing, Point at);
    const std::vector<DrawingPiece>& piecesFor(const Drawing& drawing);
    void add(const shapes::Triangles& triangles, Color color);
    void flush();
    // Before writing to the stage's pixels directly: what the painter has queued is drawn first.
    void settlePainter();
    void makeStageTexture();
    void presentOnSurface();

    SDL_Window* window_;
    SDL_Renderer* output_;
    DrawingWay way_;
    SDL_Surface* stageSurface_ = nullptr;
    SDL_Renderer* painter_ = nullptr;   // the software renderer on the stage
    SDL_Renderer* target_ = nullptr;    // where shapes go now: the painter, or one making a picture
    std::unique_ptr<TextPainter> text_;
    SDL_Texture* stage_ = nullptr;      // the output renderer's copy of the stage
    PictureCache pictures_;
    std::unordered_map<const Drawing*, std::vector<DrawingPiece>> pieces_;
    shapes::Triangles scratch_;
    std::vector<Point> points_;
    std::vector<SDL_Vertex> batch_;
    bool batchOpaque_ = true;
};

} // namespace qv
