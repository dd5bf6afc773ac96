#pragma once
// Draws the stage: every shown clip's drawing for its current frame at its stage position, parents
// before children (a hidden clip hides all it holds), text fields with their text, then the banner
// tiles on top. The button under a held pointer draws pressed: darker, it and all it holds.
//
// The stage is drawn anti-aliased by cairo at the window's own scale, into the letterboxed part of
// the window (bars black): straight into the window's surface, or into a canvas in memory that is
// copied whole-pixel into the window's surface or a texture of an SDL renderer. Nothing is rescaled.
// Kept pictures are run-length coded SDL surfaces blended onto the canvas; a big one's opaque middle
// is a plain surface of its own, copied only where it is seen.
// Each clip's drawing stands on whole window pixels. Each drawing is cut into pieces (see
// drawing_pieces.h): runs of shapes are drawn once into kept pictures at the current scale and
// blended from then on, plain rectangles are filled, words come from the text painter's pictures.
// A new scale makes them anew. A frame's paint is listed first and drawn after: the cached way
// leaves out what later opaque paint covers whole (see covered_parts.h). The direct way draws every
// shape afresh on every frame and everything it lists; it draws the same picture and is kept as the
// reference the cached way is checked against.

#include "app/desktop/covered_parts.h"
#include "app/desktop/drawing_pieces.h"
#include "app/desktop/letterbox.h"
#include "app/desktop/picture_cache.h"
#include "app/desktop/text_painter.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_network.h"

#include <SDL.h>
#include <cairo.h>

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
    // Shows the stage through `output` when there is one, else on `window`'s surface (with neither,
    // it draws at the stage's own size for no one); words in the font in `fontFile`. Throws
    // std::runtime_error when the font cannot be opened.
    Renderer(SDL_Window* window, SDL_Renderer* output, const std::string& fontFile,
             DrawingWay way = DrawingWay::Cached);
    // Shows the stage through `output` (a window's, or a software renderer on a surface).
    Renderer(SDL_Renderer* output, const std::string& fontFile, DrawingWay way = DrawingWay::Cached)
        : Renderer(nullptr, output, fontFile, way) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage at the scale of the output's size as it is now.
    void drawStage(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles);
    // Shows what was drawn, with black bars around it.
    void present();
    // Where the stage was last drawn in the window, in window pixels.
    const Letterbox& box() const { return box_; }

    // After the output renderer lost every texture (a device reset): its texture is made anew.
    void deviceReset();

    const PictureCache& pictures() const { return pictures_; }
    TextPainter& text() { return *text_; }

    // The shapes of `drawing` at `at`, drawn the direct way straight onto `target` (an ARGB8888
    // surface of any size, such as the app's icon, left with straight alpha); its words are left out,
    // since the words belong to the stage.
    void drawShapesOnto(SDL_Surface& target, const Drawing& drawing, Point at);

private:
    struct Device {
        double x, y;
    };
    // One paint of the frame's list, in the canvas's pixels.
    struct Paint {
        enum class Kind { Clear, Picture, Fill, Shapes, Words };
        Kind kind = Kind::Shapes;
        SDL_Rect bounds{0, 0, 0, 0}; // Clear, Picture, Fill: every pixel it may touch
        SDL_Rect cover{0, 0, 0, 0};  // the pixels it paints opaque, each of them
        SDL_Surface* picture = nullptr;
        // Fill and Shapes: primitives [first, last) of a drawing at `at`, darkened by `shade`.
        const Drawing* drawing = nullptr;
        std::size_t first = 0, last = 0;
        Device at{0, 0};
        std::uint8_t shade = 255;
        // Words: `words` in `box` (the stage's units) at `at`.
        const std::string* words = nullptr;
        Rect box;
        double fontSize = 0;
        Color color;
        Align align = Align::Center;
        // The parts of it still seen, in seen_.
        std::size_t firstSeen = 0, seenCount = 0;
    };
    Size outputSize() const;
    void prepareCanvas();
    void dropCanvas();
    Device origin(Point at) const;
    Rect onDevice(const Rect& box, Device at) const;
    SDL_Rect canvasBox() const;

    void listClip(const Clip& clip, const Clip* pressed, std::uint8_t shade);
    void listCached(const Drawing& drawing, Point at, std::uint8_t shade);
    void listPicture(const Drawing& drawing, std::size_t index, const DrawingPiece& piece, Point at);
    void listSurface(SDL_Surface* picture, const SDL_Rect& box);
    void listPrimitives(const Drawing& drawing, std::size_t first, std::size_t last, Point at, std::uint8_t shade);
    void listWords(const std::string& words, const Rect& box, double fontSize, Color color, Align align, Device at);
    // Finds what of each paint is seen, then draws it.
    void paintList();
    void paint(const Paint& p);
    void paintShapes(const Paint& p);
    SDL_Surface* makePicture(const Drawing& drawing, const DrawingPiece& piece, int x, int y, int w, int h,
                             PictureCore& core) const;
    static Drawing tileDrawing(const DesktopNetwork::Tile& tile);
    const std::vector<DrawingPiece>& piecesFor(const Drawing& drawing);

    SDL_Window* window_;
    SDL_Renderer* output_;
    DrawingWay way_;
    std::unique_ptr<TextPainter> text_;
    PictureCache pictures_;
    std::unordered_map<const Drawing*, std::vector<DrawingPiece>> pieces_;

    Letterbox box_;
    double sx_ = 1, sy_ = 1;             // window pixels per stage unit
    cairo_surface_t* canvas_ = nullptr;  // the letterboxed part of the window's surface, or our own
    cairo_t* cr_ = nullptr;
    bool onScreen_ = false;              // the canvas is the window's surface itself
    const void* screenPixels_ = nullptr; // what the canvas wraps, to notice a surface made anew
    int screenPitch_ = 0;
    SDL_Surface* view_ = nullptr;        // the canvas as an SDL surface, for copying pictures onto
    std::vector<Paint> paints_;          // the frame's list, kept for its room
    std::vector<SDL_Rect> seen_;
    std::vector<TextPainter::Placed> placed_;
    std::vector<Drawing> tileDrawings_;  // the frame's banner tiles
    CoveredParts covered_;
    // The window's surface and box its black bars were last filled for.
    struct Bars {
        const SDL_Surface* screen = nullptr;
        int w = 0, h = 0, x = 0, y = 0, boxW = 0, boxH = 0;
        bool operator==(const Bars&) const = default;
    };
    Bars bars_;
    SDL_Texture* texture_ = nullptr;     // the output renderer's copy of the canvas
    int textureW_ = 0, textureH_ = 0;
};

} // namespace qv
