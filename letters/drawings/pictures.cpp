/*
 * Draws one small picture for each letter from A to Z, and letterPicture picks the one for a given
 * capital. The picture functions return lists of primitives in a space of about 100 by 100 units,
 * with y growing downwards. The lists run from back to front, so a part is often placed early to
 * have one end covered by a later one, and reordering entries changes the picture. The helpers add
 * the shared outline or turn centres and angles into boxes and points.
 */
#include "letters/drawings/pictures.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace qv::art {

namespace {

using namespace qv::draw;
using Points = std::vector<Point>;

constexpr Color kCherry{220, 50, 50, 255};
constexpr Color kLeaf{80, 170, 70, 255};
constexpr Color kStem{120, 80, 40, 255};
constexpr Color kDarkBrown{100, 65, 40, 255};
constexpr Color kTan{220, 180, 130, 255};
constexpr Color kStone{160, 165, 175, 255};
constexpr Color kDarkGrey{80, 80, 90, 255};
constexpr Color kLemon{250, 215, 40, 255};
constexpr Color kGold{235, 185, 40, 255};
constexpr Color kCobalt{60, 120, 220, 255};
constexpr Color kSkyBlue{150, 205, 245, 255};
constexpr Color kFern{70, 165, 90, 255};
constexpr Color kViolet{140, 90, 200, 255};
constexpr Color kRose{240, 150, 170, 255};
// One width for the outlines that blob, shape and box add; boundsOf counts half of it, 1 unit, on
// each side.
constexpr double kLine = 2;

// Outlined shapes read better at page size than flat ones.
Primitive blob(Rect r, Color c) { return ellipse(r, c, kPlumInk, kLine); }
Primitive shape(Points pts, Color c) {
    Primitive p = polygon(std::move(pts), c);
    p.stroke = kPlumInk;
    p.strokeWidth = kLine;
    return p;
}
Primitive box(Rect r, Color c, double radius = 3) { return roundRect(r, radius, c, kPlumInk, kLine); }
// Turns a centre and radius into a box, with no outline: centre (50,58) and radius 5 give
// {45,53,10,10}.
Primitive disc(double cx, double cy, double r, Color c) { return ellipse({cx - r, cy - r, 2 * r, 2 * r}, c); }

// Points along a circle's arc, angles in degrees, 0 to the right, growing clockwise (y down).
Points arc(double cx, double cy, double rx, double ry, double from, double to, int steps = 16) {
    // Both ends are included, so 16 steps give 17 points; steps must be above zero because it
    // divides. The igloo's arc(50, 80, 42, 50, 180, 360) starts at (8,80), passes the top (50,30)
    // at step 8 and ends at (92,80).
    Points out;
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

// Appends to d, so the head has to be in the list first. The distance apart is measured between
// centres: cx 50 and apart 24 give 38 and 62, and radius 6 gives a pupil of 3.3.
void eyes(Drawing& d, double cx, double cy, double apart, double r) {
    for (double x : {cx - apart / 2, cx + apart / 2}) {
        d.push_back(disc(x, cy, r, kWhite));
        d.push_back(disc(x, cy, r * 0.55, kBlack));
    }
}

Drawing apple() {
    return {
        line({{50, 30}, {54, 12}}, kStem, 5),
        shape({{54, 20}, {72, 8}, {80, 16}, {62, 26}}, kLeaf),
        blob({14, 24, 72, 70}, kCherry),
        ellipse({28, 36, 14, 20}, {255, 150, 150, 255}),
    };
}

Drawing ball() {
    // The second arc goes past 360 to stay in one piece: 270 to 450 runs from the top (50,12)
    // through (64,50) to the bottom (50,88).
    return {
        blob({12, 12, 76, 76}, kCobalt),
        line(arc(50, 50, 38, 14, 180, 360), kWhite, 5),
        line(arc(50, 50, 14, 38, 270, 450), kLemon, 5),
        ellipse({26, 22, 16, 12}, {200, 225, 255, 255}),
    };
}

Drawing cat() {
    Drawing d{
        shape({{22, 36}, {26, 8}, {44, 26}}, kTangerine),
        shape({{78, 36}, {74, 8}, {56, 26}}, kTangerine),
        blob({16, 20, 68, 64}, kTangerine),
    };
    eyes(d, 50, 46, 24, 6);
    d.push_back(shape({{46, 58}, {54, 58}, {50, 63}}, kRose));
    // The whiskers fan out: with dy -3 the left one runs from (40,59) to (14,52), with dy 3 from
    // (40,65) to (14,64).
    for (double dy : {-3.0, 3.0}) {
        d.push_back(line({{40, 62 + dy}, {14, 58 + dy * 2}}, kPlumInk, 1.5));
        d.push_back(line({{60, 62 + dy}, {86, 58 + dy * 2}}, kPlumInk, 1.5));
    }
    return d;
}

Drawing dog() {
    Drawing d{
        blob({20, 18, 60, 66}, kTan),
        blob({8, 20, 20, 44}, kDarkBrown),
        blob({72, 20, 20, 44}, kDarkBrown),
        ellipse({34, 54, 32, 24}, {240, 215, 180, 255}),
    };
    eyes(d, 50, 42, 22, 5);
    d.push_back(disc(50, 58, 5, kBlack));
    d.push_back(box({45, 68, 10, 12}, kRose, 5));
    return d;
}

Drawing elephant() {
    // The legs come first so that the body, which reaches down to y 80, hides their tops.
    Drawing d{
        box({26, 70, 12, 22}, kStone), box({62, 70, 12, 22}, kStone),
        blob({16, 36, 70, 44}, kStone),
        blob({58, 20, 34, 36}, kStone),
        blob({50, 22, 18, 28}, {190, 190, 200, 255}),
        line({{88, 44}, {94, 62}, {90, 78}}, kStone, 9),
        line({{18, 50}, {8, 60}}, kStone, 3),
    };
    d.push_back(disc(78, 32, 3, kBlack));
    return d;
}

Drawing fish() {
    return {
        shape({{24, 50}, {4, 30}, {4, 70}}, kTangerine),
        shape({{44, 28}, {56, 14}, {66, 30}}, kLemon),
        blob({18, 28, 70, 44}, kTangerine),
        line(arc(40, 50, 6, 16, 300, 420), kPlumInk, 2),
        disc(72, 44, 5, kWhite), disc(73, 44, 2.5, kBlack),
    };
}

Drawing gorilla() {
    Drawing d{
        blob({14, 50, 72, 46}, kDarkGrey),
        blob({4, 56, 18, 36}, kDarkGrey), blob({78, 56, 18, 36}, kDarkGrey),
        blob({24, 8, 52, 52}, kDarkGrey),
        ellipse({32, 24, 36, 32}, {150, 130, 120, 255}),
    };
    eyes(d, 50, 34, 16, 4);
    d.push_back(line({{44, 48}, {50, 50}, {56, 48}}, kBlack, 2));
    return d;
}

Drawing hat() {
    return {
        ellipse({8, 70, 84, 18}, kBlack),
        box({26, 18, 48, 60}, kBlack, 2),
        rect({26, 58, 48, 10}, kCherry),
    };
}

Drawing igloo() {
    Points dome = arc(50, 80, 42, 50, 180, 360);
    Drawing d{rect({0, 80, 100, 10}, kSkyBlue), shape(dome, kWhite)};
    for (double y : {50.0, 65.0}) d.push_back(line({{12, y}, {88, y}}, kSkyBlue, 2));
    d.push_back(line({{50, 30}, {50, 50}}, kSkyBlue, 2));
    // Drawn after the rows of lines to cover the middle of the lower one, at y 65; the door's top
    // is at 62.
    d.push_back(shape(arc(50, 80, 12, 18, 180, 360), kDarkGrey));
    return d;
}

Drawing juice() {
    // The straw is listed first and the glass is opaque, so the straw shows just above the rim at
    // y 20.
    return {
        line({{58, 4}, {54, 40}}, kCherry, 4),
        shape({{26, 20}, {74, 20}, {66, 94}, {34, 94}}, {230, 240, 250, 255}),
        polygon({{29, 40}, {71, 40}, {66, 90}, {34, 90}}, kTangerine),
        disc(70, 22, 10, kLemon),
    };
}

Drawing kite() {
    // Two lemon triangles cover the upper right and lower left quarters of the cherry diamond, and
    // the crossed lines hide the seams. They repeat the diamond's corners, so a moved corner has
    // to be changed in each.
    Drawing d{
        line({{50, 70}, {40, 82}, {56, 90}, {46, 100}}, kPlumInk, 2),
        shape({{50, 4}, {80, 34}, {50, 72}, {20, 34}}, kCherry),
        polygon({{50, 4}, {80, 34}, {50, 34}}, kLemon),
        polygon({{50, 34}, {20, 34}, {50, 72}}, kLemon),
        line({{50, 4}, {50, 72}}, kPlumInk, 2), line({{20, 34}, {80, 34}}, kPlumInk, 2),
    };
    d.push_back(shape({{40, 80}, {34, 76}, {34, 86}}, kCobalt));
    d.push_back(shape({{56, 90}, {62, 86}, {62, 96}}, kFern));
    return d;
}

Drawing lion() {
    Drawing d;
    d.push_back(polygon(art::starPoints(50, 50, 48, 36, 14), kDarkBrown));
    d.push_back(blob({22, 22, 56, 56}, kGold));
    eyes(d, 50, 44, 20, 5);
    d.push_back(shape({{44, 56}, {56, 56}, {50, 63}}, kDarkBrown));
    d.push_back(line({{50, 63}, {44, 68}}, kPlumInk, 2));
    d.push_back(line({{50, 63}, {56, 68}}, kPlumInk, 2));
    return d;
}

Drawing monkey() {
    Drawing d{
        blob({6, 30, 22, 22}, kBrown), blob({72, 30, 22, 22}, kBrown),
        blob({18, 14, 64, 66}, kBrown),
        ellipse({28, 34, 44, 40}, kTan),
    };
    eyes(d, 50, 44, 18, 5);
    // With y down, 20 to 160 degrees passes through 90, the lowest point at (50,65), so the mouth
    // turns up at its ends.
    d.push_back(line(arc(50, 58, 10, 7, 20, 160), kPlumInk, 2));
    return d;
}

Drawing nest() {
    // The eggs come before the bowl, whose flat rim at y 54 cuts them off; 0 to 180 degrees is the
    // lower half of the ellipse.
    Drawing d{
        blob({30, 36, 18, 24}, {200, 230, 250, 255}),
        blob({46, 32, 18, 26}, {200, 230, 250, 255}),
        blob({60, 38, 16, 22}, {200, 230, 250, 255}),
        shape(arc(50, 54, 44, 36, 0, 180), kBrown),
    };
    for (double y : {62.0, 72.0, 80.0}) d.push_back(line({{14, y}, {86, y}}, kDarkBrown, 2));
    return d;
}

Drawing orange() {
    return {
        blob({12, 18, 76, 76}, kTangerine),
        shape({{50, 20}, {66, 6}, {76, 12}, {60, 22}}, kLeaf),
        disc(36, 40, 2, {220, 110, 20, 255}), disc(62, 56, 2, {220, 110, 20, 255}),
        disc(44, 70, 2, {220, 110, 20, 255}),
    };
}

Drawing pen() {
    // The parts share edges and must move together. The tan point reuses the barrel's end (20,70)
    // to (30,80), and the black tip's corners (14,82) and (18,86) lie on the two tan sides that
    // meet at (10,90).
    return {
        shape({{20, 70}, {70, 20}, {80, 30}, {30, 80}}, kCobalt),
        shape({{20, 70}, {30, 80}, {10, 90}}, kTan),
        polygon({{14, 82}, {18, 86}, {10, 90}}, kBlack),
        shape({{62, 28}, {70, 20}, {80, 30}, {72, 38}}, kDarkGrey),
        line({{74, 32}, {84, 42}}, kDarkGrey, 3),
    };
}

Drawing queen() {
    Drawing d{
        blob({16, 40, 68, 60}, kViolet),
        blob({28, 30, 44, 44}, {250, 215, 185, 255}),
        shape({{26, 34}, {26, 10}, {38, 22}, {50, 6}, {62, 22}, {74, 10}, {74, 34}}, kGold),
        disc(50, 24, 4, kCherry), disc(36, 28, 3, kCobalt), disc(64, 28, 3, kCobalt),
    };
    eyes(d, 50, 50, 16, 3.5);
    d.push_back(line(arc(50, 58, 8, 6, 20, 160), kCherry, 2));
    return d;
}

Drawing ring() {
    Primitive band = ellipse({20, 34, 60, 60}, {0, 0, 0, 0}, kGold, 9);
    // ellipse needs a fill, so a transparent one is passed and then removed, leaving the outline
    // alone. Its width of 9 widens the bounds from 20..80 to 15.5..84.5.
    band.fill.reset();
    return {
        band,
        shape({{38, 24}, {50, 8}, {62, 24}, {50, 38}}, {150, 220, 250, 255}),
        line({{44, 20}, {50, 14}}, kWhite, 2),
    };
}

Drawing sun() {
    Drawing d;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart: i = 3 points straight down, from (50,80) to (50,96). The
        // face has radius 26, so the rays start outside it.
        const double a = i * std::numbers::pi / 6;
        d.push_back(line({{50 + 30 * std::cos(a), 50 + 30 * std::sin(a)}, {50 + 46 * std::cos(a), 50 + 46 * std::sin(a)}},
                         kTangerine, 4));
    }
    d.push_back(blob({24, 24, 52, 52}, kLemon));
    eyes(d, 50, 46, 16, 3);
    d.push_back(line(arc(50, 54, 10, 8, 20, 160), kPlumInk, 2));
    return d;
}

Drawing train() {
    return {
        box({10, 44, 56, 34}, kCherry), box({56, 24, 34, 54}, kCobalt),
        box({62, 30, 22, 16}, {200, 230, 250, 255}),
        box({18, 26, 12, 18}, kDarkGrey),
        ellipse({14, 6, 18, 14}, {225, 225, 230, 255}),
        blob({14, 70, 22, 22}, kDarkGrey), blob({40, 70, 22, 22}, kDarkGrey), blob({66, 70, 22, 22}, kDarkGrey),
    };
}

Drawing umbrella() {
    Points canopy = arc(50, 50, 44, 40, 180, 360);
    // The arc ends at the right, (94,50), so the scalloped lower edge runs back to the left. i = 4
    // adds (85.2,44) and (76.4,50); i = 0 adds (14.8,44) and (6,50), where the arc began, which
    // closes the outline.
    for (int i = 4; i >= 0; --i) {
        const double x = 6 + i * 17.6;
        canopy.push_back({x + 8.8, 44});
        canopy.push_back({x, 50});
    }
    return {
        line({{50, 48}, {50, 84}}, kDarkGrey, 4),
        line(arc(42, 84, 8, 8, 0, 180), kDarkGrey, 4),
        shape(std::move(canopy), kViolet),
        line({{50, 10}, {50, 4}}, kDarkGrey, 3),
    };
}

Drawing van() {
    return {
        box({6, 34, 88, 44}, kLemon, 8),
        box({60, 20, 34, 30}, kLemon, 8),
        box({66, 26, 22, 16}, {200, 230, 250, 255}),
        box({14, 42, 36, 16}, {200, 230, 250, 255}),
        blob({14, 68, 22, 22}, kDarkGrey), blob({64, 68, 22, 22}, kDarkGrey),
    };
}

Drawing watch() {
    // The strap is one long box behind the case, so it shows above and below it.
    return {
        box({38, 4, 24, 92}, kBrown, 4),
        blob({20, 22, 60, 56}, kGold),
        blob({27, 28, 46, 44}, kWhite),
        line({{50, 50}, {50, 34}}, kPlumInk, 3),
        line({{50, 50}, {62, 56}}, kPlumInk, 3),
        disc(50, 50, 3, kPlumInk),
    };
}

Drawing xylophone() {
    const Color bars[] = {kCherry, kTangerine, kLemon, kFern, kCobalt, kViolet};
    Drawing d{line({{8, 38}, {92, 48}}, kBrown, 4), line({{8, 78}, {92, 68}}, kBrown, 4)};
    // The bound has to match the number of colours in bars. Each bar loses 3 at both ends, from 56
    // high at i = 0 to 26 at i = 5, and stays centred on y 58, midway between the rails.
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 14;
        const double inset = i * 3;
        d.push_back(box({x, 30 + inset, 11, 56 - 2 * inset}, bars[i], 2));
    }
    d.push_back(line({{70, 4}, {58, 26}}, kStem, 3));
    d.push_back(disc(57, 27, 5, kCherry));
    d.push_back(line({{86, 8}, {80, 28}}, kStem, 3));
    d.push_back(disc(79, 29, 5, kCherry));
    return d;
}

Drawing yellow() {
    // A yellow splash beside the brush that made it.
    Drawing d{polygon(art::starPoints(42, 56, 38, 26, 9), kLemon)};
    d.push_back(blob({22, 36, 40, 40}, kLemon));
    d.push_back(shape({{66, 30}, {92, 4}, {98, 10}, {72, 36}}, kBrown));
    d.push_back(shape({{58, 34}, {66, 30}, {72, 36}, {64, 46}, {54, 46}}, kLemon));
    return d;
}

Drawing zebra() {
    Drawing d{
        box({22, 62, 8, 30}, kWhite, 2), box({62, 62, 8, 30}, kWhite, 2),
        blob({12, 36, 64, 34}, kWhite),
        shape({{64, 40}, {78, 12}, {94, 18}, {80, 48}}, kWhite),
    };
    // Each stripe leans 4 units to the right on its way down: the first runs from (24,38) to
    // (28,68).
    for (double x : {24.0, 36.0, 48.0, 60.0}) d.push_back(line({{x, 38}, {x + 4, 68}}, kBlack, 4));
    d.push_back(line({{70, 30}, {84, 36}}, kBlack, 3));
    d.push_back(line({{74, 22}, {88, 28}}, kBlack, 3));
    d.push_back(line({{78, 12}, {76, 4}}, kBlack, 3));
    d.push_back(disc(84, 20, 2.5, kBlack));
    d.push_back(line({{12, 44}, {4, 60}}, kBlack, 2));
    return d;
}

} // namespace

Drawing letterPicture(char letter) {
    using Picture = Drawing (*)();
    // Indexed by letter - 'A', so the order must follow the alphabet: 'C' gives 2, cat. With an
    // entry too few, the last slot would be a null pointer that still gets called.
    static constexpr Picture kPictures[26] = {
        apple, ball, cat,   dog,  elephant, fish, gorilla, hat,      igloo,  juice, kite,  lion, monkey,
        nest,  orange, pen, queen, ring,    sun,  train,   umbrella, van,    watch, xylophone, yellow, zebra,
    };
    // Checked before indexing. Anything but a capital, lower case included, gets an empty Drawing,
    // for which boundsOf returns no rectangle.
    if (letter < 'A' || letter > 'Z') return {};
    return kPictures[letter - 'A']();
}

} // namespace qv::art
