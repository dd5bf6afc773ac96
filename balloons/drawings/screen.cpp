/*
 * Builds the game's screen pieces as lists of shapes, back to front, so the order of the pushes is
 * the layering. The two helpers append to a drawing their caller owns. Only the crosshair depends
 * on a frame number: its sight is there on every frame, and the shot's effects are pushed before
 * it so that they lie beneath.
 */
#include "balloons/drawings/screen.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <cmath>
#include <numbers>

namespace qv::art {

namespace {

using namespace draw;

constexpr Color kSkyTop{120, 190, 245, 255};
constexpr Color kSkyLow{170, 220, 250, 255};
constexpr Color kCloud{255, 255, 255, 235};
constexpr Color kHill{140, 205, 120, 255};
constexpr Color kHillBack{115, 185, 105, 255};
constexpr Color kSight{215, 40, 40, 255};
constexpr Color kFlash{255, 230, 90, 200};
constexpr Color kFlashRim{250, 140, 40, 255};

void cloud(Drawing& d, double x, double y, double s) {
    d.push_back(ellipse({x, y + 14 * s, 90 * s, 34 * s}, kCloud));
    d.push_back(ellipse({x + 22 * s, y, 50 * s, 40 * s}, kCloud));
    d.push_back(ellipse({x + 46 * s, y + 6 * s, 40 * s, 34 * s}, kCloud));
}

// Rays around (0, 0) between two radii.
void rays(Drawing& d, double from, double to, Color c, double width, int count = 8) {
    for (int i = 0; i < count; ++i) {
        // The added half step keeps the rays off the axes: eight of them start at 22.5 degrees and
        // stand 45 apart, between the arms of the sight.
        const double a = i * 2 * std::numbers::pi / count + std::numbers::pi / count;
        d.push_back(line({{from * std::cos(a), from * std::sin(a)}, {to * std::cos(a), to * std::sin(a)}}, c, width));
    }
}

} // namespace

Drawing balloonSky() {
    Drawing d{rect({0, 0, 800, 240}, kSkyTop), rect({0, 240, 800, 240}, kSkyLow)};
    d.push_back(ellipse({650, 24, 86, 86}, art::kSun));
    cloud(d, 250, 40, 1.2);
    cloud(d, 470, 110, 0.9);
    cloud(d, 60, 150, 0.8);
    // Both hills reach past the sky's 800 x 480, so only their upper curves show.
    d.push_back(ellipse({-160, 400, 620, 200}, kHillBack));
    d.push_back(ellipse({330, 415, 640, 190}, kHill));
    return d;
}

Drawing balloonScorePanel() {
    Drawing d{roundRect(kScorePanel, 16, art::kWhite, art::kInk, 2)};
    // A little balloon: what the number counts.
    d.push_back(ellipse({14, 8, 36, 44}, art::kRed, art::kInk, 1.5));
    d.push_back(ellipse({21, 14, 8, 10}, art::kWhite));
    d.push_back(line({{32, 52}, {28, 58}, {34, 62}}, art::kInk, 1.5));
    return d;
}

TextStyle balloonScoreText() {
    return {.box = kScoreTextBox, .fontSize = 38, .color = art::kInk, .align = Align::Left};
}

Drawing crosshair(int frame) {
    const double r = kCrosshairRadius;
    Drawing d;
    // The shot: a burst on frames 18 and 19, rings fading out on 20 to 22.
    if (frame == 18 || frame == 19) rays(d, r * 0.7, r * 1.1, kFlashRim, 4);
    if (frame >= 20 && frame <= 22) {
        // Radius 32.4, 34.8 and 37.2 on frames 20, 21 and 22.
        const double grow = 1 + 0.08 * (frame - 19);
        d.push_back(ellipse({-r * grow, -r * grow, 2 * r * grow, 2 * r * grow}, {0, 0, 0, 0}, kFlash, 3));
    }
    d.push_back(ellipse({-r, -r, 2 * r, 2 * r}, {255, 255, 255, 50}, kSight, 4));
    // Each arm runs from 36 to 12 units from the centre, which leaves a gap around the dot.
    d.push_back(line({{-r - 6, 0}, {-r * 0.4, 0}}, kSight, 3));
    d.push_back(line({{r * 0.4, 0}, {r + 6, 0}}, kSight, 3));
    d.push_back(line({{0, -r - 6}, {0, -r * 0.4}}, kSight, 3));
    d.push_back(line({{0, r * 0.4}, {0, r + 6}}, kSight, 3));
    d.push_back(ellipse({-3, -3, 6, 6}, kSight));
    return d;
}

Drawing hitArea() {
    const double h = kHitAreaSize / 2;
    return {ellipse({-h, -h, kHitAreaSize, kHitAreaSize}, kFlash)};
}

} // namespace qv::art
