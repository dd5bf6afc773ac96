/*
 * Draws one cartoon picture per animal in code and hands it out by name, fitted to the box the
 * caller gives. A name is looked up in a table that pairs it with a function, and that function
 * builds a new list of primitives on a canvas of about 100 by 100 units, with y growing downward.
 * List order is paint order: whatever is pushed later covers what came before, so most steps below
 * depend on their place. The small helpers at the top keep outlines, eyes, water and legs alike
 * from picture to picture, and nothing is cached or shared between calls.
 */
#include "animals/drawings/pictures.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace qv::art {

namespace {

using Points = std::vector<Point>;

// Outline width in canvas units, shared by blob, shape and leg so that parts built by different
// helpers look like one drawing.
constexpr double kLine = 1.4;
constexpr Color kBlush{245, 160, 170, 255};
constexpr Color kButter{250, 210, 40, 255};
constexpr Color kWater{90, 160, 230, 255};
constexpr Color kBranch{125, 85, 45, 255};

// Outlined shapes read better at button size than flat ones.
Primitive blob(Rect r, Color c) { return draw::ellipse(r, c, kWarmInk, kLine); }
// An ellipse without the ink outline, for markings that lie inside an outlined part, such as
// bellies, stripes and inner ears.
Primitive plain(Rect r, Color c) { return draw::ellipse(r, c); }
// The polygon is made with a fill alone, so the ink outline is set on the finished primitive; this
// is the polygon counterpart of blob.
Primitive shape(Points pts, Color c) {
    Primitive p = draw::polygon(std::move(pts), c);
    p.stroke = kWarmInk;
    p.strokeWidth = kLine;
    return p;
}
// The polygon counterpart of plain: no outline, for patches laid over a part that already has one.
Primitive flat(Points pts, Color c) { return draw::polygon(std::move(pts), c); }
Primitive stroke(Points pts, Color c, double width) { return draw::line(std::move(pts), c, width); }
Primitive leg(Rect r, Color c) { return draw::roundRect(r, 2.5, c, kWarmInk, kLine); }

// Reflects points about the line x = 50, so {30, 28} becomes {70, 28} and a point at x = 50 stays
// put. It works on its own copy, which lets a caller draw the original as one side and the result
// as the other. The direction in which the points run around the outline is reversed.
Points mirrored(Points pts) {
    for (Point& p : pts) p.x = 100 - p.x;
    return pts;
}

// Takes a centre and a radius and pushes three ellipses that must stay in this order: outlined
// white, pupil, glint. With r = 4 the pupil has radius 2.2 and sits 0.6 right of the centre, and
// the glint is a 1.4 wide spot up and to the right. The shift is the same for both eyes of a face,
// so they look the same way.
void eye(Drawing& d, double cx, double cy, double r) {
    d.push_back(blob({cx - r, cy - r, 2 * r, 2 * r}, kWhite));
    const double pr = r * 0.55;
    d.push_back(plain({cx - pr + r * 0.15, cy - pr, 2 * pr, 2 * pr}, kBlack));
    d.push_back(plain({cx + r * 0.2, cy - r * 0.45, r * 0.35, r * 0.35}, kWhite));
}

// Turns a centre and radius into the corner and size that an ellipse needs. There is no outline,
// so a dot in the colour of what lies under it would vanish; on black parts callers pass white or
// another light colour.
void dot(Drawing& d, double cx, double cy, double r, Color c = kBlack) {
    d.push_back(plain({cx - r, cy - r, 2 * r, 2 * r}, c));
}

// An opaque strip across the bottom of the canvas. It hides whatever is already in the list, so
// the place of the call decides whether the animal is in front of the water or partly under it.
void water(Drawing& d) {
    Points wave{{0, 100}, {0, 84}};
    // Eleven points, 10 apart, alternate between 84 and a crest at 79. Both i = 0 and i = 10 are
    // even, so the wave meets each side of the canvas at 84 before the corners at y = 100 close
    // the shape.
    for (int i = 0; i <= 10; ++i) wave.push_back({i * 10.0, i % 2 == 0 ? 84.0 : 79.0});
    wave.push_back({100, 100});
    d.push_back(flat(std::move(wave), kWater));
}

// The values in xs are the left edges of the legs, not their centres. Callers draw legs before the
// body so that the body hides their square-on tops: the cow's start at y 60 while its body reaches
// down to 68.
void fourLegs(Drawing& d, double top, double length, std::array<double, 4> xs, double width, Color c, Color hoof) {
    for (double x : xs) {
        d.push_back(leg({x, top, width, length}, c));
        // A hoof colour with zero alpha means no hooves, as the elephant, rhinoceros and sheep
        // ask. Otherwise the hoof takes the last 4 units of the leg: with top 60 and length 30 the
        // leg ends at 90 and the hoof covers 86 to 90.
        if (hoof.a) d.push_back(draw::rect({x, top + length - 4, width, 4}, hoof));
    }
}

// A perching songbird, shared by the bird and the canary.
Drawing songbird(Color body, Color wing, Color belly, bool crest) {
    Drawing d;
    // The branch is centred on y 93 and 5 wide, so it spans 90.5 to 95.5, and the legs pushed at
    // the end stop on it at y 92.
    d.push_back(stroke({{15, 93}, {85, 93}}, kBranch, 5));
    // The tail comes before the body, which then covers its inner corner at {20, 58} and leaves
    // the two outer corners showing.
    d.push_back(shape({{20, 58}, {2, 46}, {6, 66}}, wing));
    d.push_back(blob({15, 40, 55, 40}, body));
    d.push_back(plain({30, 56, 30, 20}, belly));
    d.push_back(blob({26, 47, 30, 18}, wing));
    d.push_back(blob({50, 20, 32, 32}, body));
    // Only the canary asks for the crest. It is pushed after the head in the same colour, so its
    // lower edge lies over the head's outline instead of behind it.
    if (crest) d.push_back(shape({{58, 22}, {62, 10}, {66, 20}, {72, 12}, {72, 24}}, body));
    eye(d, 68, 33, 4);
    d.push_back(shape({{80, 34}, {95, 38}, {80, 43}}, kTangerine));
    d.push_back(stroke({{40, 79}, {38, 92}}, kTangerine, 2.5));
    d.push_back(stroke({{52, 79}, {54, 92}}, kTangerine, 2.5));
    return d;
}

Drawing bat() {
    constexpr Color wing{75, 55, 95, 255};
    constexpr Color fur{100, 75, 120, 255};
    Drawing d;
    // The outline of one wing starts and ends at x = 50, so the mirrored wing meets it exactly on
    // the centre line. The body, 40 to 60 across, is pushed afterwards and covers the seam.
    const Points left{{50, 45}, {30, 28}, {8, 26}, {2, 46}, {12, 46}, {18, 58}, {28, 54}, {35, 64}, {50, 56}};
    d.push_back(shape(left, wing));
    d.push_back(shape(mirrored(left), wing));
    d.push_back(blob({40, 38, 20, 32}, fur));
    // The ears are mirrored by hand, 42 with 58, 39 with 61 and 49 with 51, so a change to one
    // needs the same change in the other. The head follows and hides their bases.
    d.push_back(shape({{42, 30}, {39, 14}, {49, 26}}, fur));
    d.push_back(shape({{58, 30}, {61, 14}, {51, 26}}, fur));
    d.push_back(blob({38, 24, 24, 22}, fur));
    eye(d, 45, 33, 3.5);
    eye(d, 55, 33, 3.5);
    d.push_back(flat({{46, 41}, {47.5, 45.5}, {49, 41}}, kWhite));
    d.push_back(flat({{51, 41}, {52.5, 45.5}, {54, 41}}, kWhite));
    return d;
}

Drawing bee() {
    Drawing d;
    // The wings are slightly see-through, with alpha 230, so the first shows faintly where the
    // second overlaps it. The body comes later and covers the wing roots.
    d.push_back(blob({30, 14, 24, 30}, {205, 232, 255, 230}));
    d.push_back(blob({48, 12, 24, 30}, {205, 232, 255, 230}));
    d.push_back(shape({{78, 52}, {92, 56}, {78, 60}}, kBlack));
    d.push_back(blob({22, 38, 60, 36}, kButter));
    // The stripes are not clipped to the body, so each is sized by hand to fit the ellipse at its
    // own x. Around x = 44 the body spans roughly 38.7 to 73.3 and the stripe takes 39 to 73; near
    // the narrow end the third is just 22 tall. Resizing the body means resizing these too.
    d.push_back(plain({40, 39, 8, 34}, kBlack));
    d.push_back(plain({54, 40, 8, 32}, kBlack));
    d.push_back(plain({67, 45, 6, 22}, kBlack));
    d.push_back(blob({6, 40, 26, 28}, kBlack));
    eye(d, 16, 50, 4.5);
    // The mouth is white because the face under it is black.
    d.push_back(stroke({{16, 62}, {20, 64}, {24, 61}}, kWhite, 1.5));
    d.push_back(stroke({{14, 41}, {9, 28}, {4, 24}}, kBlack, 2));
    d.push_back(stroke({{22, 40}, {22, 26}, {27, 21}}, kBlack, 2));
    return d;
}

// The two songbirds share one pose and differ in their three colours and the crest flag, so a
// change in songbird alters both.
Drawing bird() { return songbird({70, 130, 220, 255}, {40, 90, 180, 255}, {170, 205, 245, 255}, false); }
Drawing canary() { return songbird({252, 222, 50, 255}, {230, 185, 20, 255}, {255, 240, 150, 255}, true); }

Drawing cat() {
    constexpr Color fur{240, 150, 60, 255};
    constexpr Color cream{250, 225, 185, 255};
    Drawing d;
    // The tail is a thick line without an outline, pushed first so that the body covers the end
    // where it joins.
    d.push_back(stroke({{68, 86}, {84, 80}, {90, 66}, {86, 54}}, fur, 7));
    d.push_back(blob({28, 50, 44, 45}, fur));
    d.push_back(plain({38, 62, 24, 30}, cream));
    // Outer ears, then the pink inner ears, then the head: the head hides the bases of all four
    // triangles. Pushing it earlier would leave the ears lying across the forehead.
    d.push_back(shape({{28, 28}, {30, 4}, {46, 18}}, fur));
    d.push_back(shape({{72, 28}, {70, 4}, {54, 18}}, fur));
    d.push_back(flat({{32, 22}, {33, 10}, {41, 18}}, kBlush));
    d.push_back(flat({{68, 22}, {67, 10}, {59, 18}}, kBlush));
    d.push_back(blob({25, 14, 50, 42}, fur));
    // The shared eye helper has a round pupil, so these eyes are built here from a green ellipse
    // and a narrow upright one, 3 wide and 10 high.
    d.push_back(blob({35, 27, 11, 12}, {120, 200, 90, 255}));
    d.push_back(blob({54, 27, 11, 12}, {120, 200, 90, 255}));
    d.push_back(plain({39, 28, 3, 10}, kBlack));
    d.push_back(plain({58, 28, 3, 10}, kBlack));
    d.push_back(flat({{46, 40}, {54, 40}, {50, 44}}, kBlush));
    d.push_back(stroke({{50, 44}, {46, 48}, {42, 46}}, kWarmInk, 1.2));
    d.push_back(stroke({{50, 44}, {54, 48}, {58, 46}}, kWarmInk, 1.2));
    // Two whiskers on each side, rising by 3 toward the tip: for y = 42 the left one runs from
    // {40, 42} to {18, 39}.
    for (double y : {42.0, 46.0}) {
        d.push_back(stroke({{40, y}, {18, y - 3}}, kWarmInk, 1));
        d.push_back(stroke({{60, y}, {82, y - 3}}, kWarmInk, 1));
    }
    d.push_back(blob({33, 88, 14, 8}, fur));
    d.push_back(blob({53, 88, 14, 8}, fur));
    return d;
}

Drawing chickens() {
    constexpr Color red{225, 40, 40, 255};
    constexpr Color hen{252, 250, 242, 255};
    constexpr Color chick{255, 225, 60, 255};
    Drawing d;
    d.push_back(stroke({{30, 78}, {28, 92}}, kTangerine, 2.5));
    d.push_back(stroke({{42, 78}, {44, 92}}, kTangerine, 2.5));
    d.push_back(shape({{14, 52}, {2, 26}, {22, 42}}, hen));
    d.push_back(blob({8, 36, 58, 44}, hen));
    d.push_back(blob({18, 48, 30, 18}, {232, 230, 220, 255}));
    // The comb is pushed before the head, which hides its jagged base, while the beak and wattle
    // come after the head because they lie over its edge.
    d.push_back(shape({{47, 21}, {49, 9}, {54, 16}, {57, 6}, {61, 15}, {65, 10}, {67, 22}}, red));
    d.push_back(blob({44, 17, 26, 26}, hen));
    d.push_back(shape({{69, 27}, {79, 30}, {69, 34}}, kTangerine));
    d.push_back(blob({63, 33, 6, 10}, red));
    dot(d, 60, 25, 2.5);
    // A chick beside the hen.
    d.push_back(stroke({{78, 83}, {77, 92}}, kTangerine, 2));
    d.push_back(stroke({{84, 83}, {85, 92}}, kTangerine, 2));
    d.push_back(blob({68, 62, 24, 22}, chick));
    d.push_back(blob({78, 50, 17, 17}, chick));
    // The beak's tip is at x = 100, the right edge of the canvas, so the chick has no room to move
    // further right.
    d.push_back(shape({{94, 56}, {100, 58.5}, {94, 61}}, kTangerine));
    dot(d, 88, 56, 1.6);
    return d;
}

Drawing cow() {
    constexpr Color hide{252, 252, 248, 255};
    Drawing d;
    fourLegs(d, 60, 30, {21, 32, 57, 67}, 8, hide, kBlack);
    d.push_back(stroke({{16, 42}, {8, 54}, {8, 66}}, kWarmInk, 2));
    d.push_back(plain({5, 64, 6, 8}, kBlack));
    d.push_back(blob({14, 34, 62, 34}, hide));
    // The black patches have no outline and stay inside the hide, so they read as markings; the
    // udder below them is outlined because it hangs past the belly's edge.
    d.push_back(plain({24, 38, 16, 12}, kBlack));
    d.push_back(plain({48, 48, 15, 12}, kBlack));
    d.push_back(plain({33, 55, 12, 9}, kBlack));
    d.push_back(blob({39, 64, 12, 8}, kBlush));
    // Horns and ears go in before the head so that it covers their inner ends; the pink muzzle and
    // the nostrils then go over the head.
    d.push_back(shape({{72, 24}, {67, 10}, {77, 21}}, {240, 225, 190, 255}));
    d.push_back(shape({{90, 24}, {96, 10}, {86, 21}}, {240, 225, 190, 255}));
    d.push_back(blob({60, 23, 12, 7}, hide));
    d.push_back(blob({90, 23, 12, 7}, hide));
    d.push_back(blob({68, 19, 26, 30}, hide));
    d.push_back(blob({71, 38, 20, 13}, kBlush));
    dot(d, 77, 44, 1.6);
    dot(d, 85, 44, 1.6);
    eye(d, 76, 29, 3);
    eye(d, 86, 29, 3);
    return d;
}

Drawing dog() {
    constexpr Color fur{175, 115, 60, 255};
    constexpr Color dark{110, 65, 30, 255};
    constexpr Color light{235, 205, 155, 255};
    Drawing d;
    d.push_back(stroke({{68, 82}, {84, 72}, {90, 58}}, fur, 6));
    d.push_back(blob({22, 46, 50, 46}, fur));
    d.push_back(plain({33, 56, 22, 30}, light));
    d.push_back(blob({32, 86, 14, 8}, fur));
    d.push_back(blob({50, 86, 14, 8}, fur));
    d.push_back(blob({28, 10, 44, 40}, fur));
    // Unlike the cat's, these ears come after the head, because they hang down over its sides.
    d.push_back(blob({18, 14, 14, 34}, dark));
    d.push_back(blob({68, 14, 14, 34}, dark));
    // Muzzle, nose and tongue overlap, so their order matters: the nose sits on the muzzle's upper
    // edge and the tongue crosses its lower edge at y 47.
    d.push_back(blob({38, 31, 24, 16}, light));
    d.push_back(plain({45, 30, 10, 7}, kBlack));
    d.push_back(blob({47, 42, 7, 9}, kBlush));
    eye(d, 41, 24, 3.5);
    eye(d, 59, 24, 3.5);
    return d;
}

Drawing dolphin() {
    constexpr Color skin{110, 150, 195, 255};
    Drawing d;
    // The water comes first because the dolphin leaps clear of it: its lowest points are at y 74,
    // above the crests at 79.
    water(d);
    // The back fin and the tail are separate shapes placed before the body, whose outline then
    // closes over their roots.
    d.push_back(shape({{42, 39}, {47, 28}, {57, 19}, {55, 29}, {60, 36}}, skin));
    d.push_back(shape({{12, 62}, {2, 48}, {7, 62}, {0, 74}, {14, 67}}, skin));
    d.push_back(shape({{8, 62}, {20, 46}, {40, 37}, {60, 34}, {74, 34}, {82, 37}, {87, 43}, {99, 47}, {88, 53},
                       {75, 55}, {60, 61}, {40, 67}, {22, 70}},
                      skin));
    // The pale belly reuses the body's corners {75, 55} and {88, 53}, so moving those in one list
    // means moving them in the other, or the belly leaves the edge.
    d.push_back(flat({{42, 66}, {60, 60}, {75, 55}, {88, 53}, {80, 57}, {62, 64}, {44, 70}}, {215, 230, 245, 255}));
    d.push_back(shape({{54, 60}, {48, 74}, {63, 60}}, skin));
    dot(d, 80, 44, 2.2);
    d.push_back(stroke({{84, 50}, {90, 51}, {96, 49}}, kWarmInk, 1.2));
    return d;
}

Drawing donkey() {
    constexpr Color coat{150, 150, 160, 255};
    constexpr Color dark{80, 75, 80, 255};
    constexpr Color muzzle{215, 210, 205, 255};
    Drawing d;
    fourLegs(d, 60, 30, {20, 31, 54, 64}, 8, coat, dark);
    d.push_back(stroke({{16, 46}, {8, 62}}, dark, 2));
    d.push_back(plain({4, 60, 7, 10}, dark));
    d.push_back(blob({14, 40, 58, 32}, coat));
    d.push_back(shape({{58, 50}, {66, 24}, {78, 24}, {72, 54}}, coat));
    d.push_back(flat({{61, 32}, {66, 21}, {70, 23}, {63, 49}}, dark));
    // The ears and their pink insides go in before the head, whose top at y 18 covers the ear
    // bases that reach down to 26.
    d.push_back(blob({66, 0, 8, 26}, coat));
    d.push_back(blob({75, 1, 8, 25}, coat));
    d.push_back(plain({68, 5, 4, 16}, kBlush));
    d.push_back(plain({77, 6, 4, 15}, kBlush));
    d.push_back(blob({64, 18, 30, 18}, coat));
    d.push_back(blob({82, 20, 16, 17}, muzzle));
    dot(d, 93, 27, 1.4);
    eye(d, 75, 25, 3);
    return d;
}

Drawing duck() {
    constexpr Color feathers{255, 232, 80, 255};
    Drawing d;
    d.push_back(shape({{20, 56}, {6, 44}, {22, 50}}, feathers));
    // The body reaches down to y 82, below the wave crests at 79, which gives the water at the end
    // something to cover.
    d.push_back(blob({14, 46, 62, 36}, feathers));
    d.push_back(blob({28, 53, 30, 16}, {240, 200, 40, 255}));
    d.push_back(blob({54, 16, 32, 32}, feathers));
    d.push_back(shape({{80, 31}, {98, 33}, {97, 40}, {80, 40}}, kTangerine));
    eye(d, 71, 27, 3.5);
    water(d);  // over the body, so the duck floats
    return d;
}

Drawing elephant() {
    constexpr Color skin{150, 160, 178, 255};
    Drawing d;
    fourLegs(d, 60, 32, {18, 32, 50, 62}, 12, skin, {0, 0, 0, 0});
    d.push_back(stroke({{13, 42}, {6, 56}}, kWarmInk, 2));
    d.push_back(blob({10, 28, 64, 46}, skin));
    // The trunk: an ink stroke under a narrower skin stroke, so it reads outlined like the rest.
    const Points trunk{{86, 40}, {93, 54}, {93, 70}, {86, 82}};
    // The widths differ by 3, which leaves 1.5 of ink on each side, close to the normal outline
    // width. Both strokes must use the same points, and the head is pushed afterwards to hide the
    // trunk's upper end.
    d.push_back(stroke(trunk, kWarmInk, 12.5));
    d.push_back(stroke(trunk, skin, 9.5));
    d.push_back(blob({58, 16, 34, 36}, skin));
    // The ear follows the head because it lies flat against its side, with the pink inner part on
    // top.
    d.push_back(blob({48, 16, 26, 36}, {130, 140, 165, 255}));
    d.push_back(plain({54, 22, 14, 24}, {235, 180, 190, 255}));
    d.push_back(shape({{80, 46}, {92, 56}, {83, 51}}, kWhite));
    eye(d, 80, 30, 3);
    return d;
}

Drawing frog() {
    constexpr Color green{90, 190, 80, 255};
    Drawing d;
    d.push_back(plain({4, 78, 92, 20}, {40, 130, 60, 255}));
    d.push_back(blob({6, 58, 30, 26}, green));
    d.push_back(blob({64, 58, 30, 26}, green));
    d.push_back(blob({20, 40, 60, 45}, green));
    d.push_back(plain({33, 58, 34, 24}, {205, 235, 150, 255}));
    // Two bumps on top of the body carry the eyes. They are 24 across, which leaves a green rim
    // around eyes of radius 7.
    d.push_back(blob({23, 26, 24, 24}, green));
    d.push_back(blob({53, 26, 24, 24}, green));
    eye(d, 35, 37, 7);
    eye(d, 65, 37, 7);
    d.push_back(stroke({{30, 54}, {40, 59}, {50, 60}, {60, 59}, {70, 54}}, kWarmInk, 2));
    d.push_back(plain({24, 52, 7, 5}, kBlush));
    d.push_back(plain({69, 52, 7, 5}, kBlush));
    d.push_back(blob({26, 80, 14, 8}, green));
    d.push_back(blob({60, 80, 14, 8}, green));
    return d;
}

Drawing geese() {
    constexpr Color body{145, 115, 85, 255};
    Drawing d;
    d.push_back(stroke({{36, 80}, {34, 92}}, kBlack, 2.5));
    d.push_back(stroke({{46, 80}, {48, 92}}, kBlack, 2.5));
    d.push_back(shape({{14, 60}, {2, 54}, {12, 70}}, kBlack));
    d.push_back(blob({10, 50, 62, 32}, body));
    d.push_back(plain({24, 66, 36, 14}, {235, 225, 210, 255}));
    d.push_back(blob({22, 54, 34, 16}, {110, 85, 60, 255}));
    // The neck is a 9 wide black line that starts inside the body and ends inside the black head,
    // so the joint at the head doesn't show.
    d.push_back(stroke({{62, 58}, {68, 40}, {70, 24}}, kBlack, 9));
    d.push_back(blob({62, 13, 24, 17}, kBlack));
    d.push_back(plain({65, 20, 11, 8}, kWhite));
    d.push_back(shape({{84, 18}, {97, 21}, {84, 25}}, {70, 70, 70, 255}));
    // The eye is a white dot, since the default black would be lost on the head.
    dot(d, 79, 18, 1.8, kWhite);
    return d;
}

Drawing goat() {
    constexpr Color coat{242, 238, 228, 255};
    constexpr Color horn{150, 130, 110, 255};
    Drawing d;
    fourLegs(d, 58, 30, {20, 30, 52, 62}, 7, coat, {90, 80, 70, 255});
    d.push_back(shape({{16, 44}, {10, 34}, {20, 40}}, coat));
    d.push_back(blob({14, 38, 58, 30}, coat));
    // The horns are thick lines that begin inside the head's area; the head is pushed later and
    // covers their roots.
    d.push_back(stroke({{68, 22}, {64, 10}, {56, 5}}, horn, 4));
    d.push_back(stroke({{76, 20}, {74, 8}, {67, 2}}, horn, 4));
    d.push_back(blob({54, 25, 12, 6}, coat));
    d.push_back(blob({84, 25, 12, 6}, coat));
    d.push_back(blob({62, 18, 24, 28}, coat));
    d.push_back(shape({{70, 44}, {74, 58}, {78, 44}}, {190, 185, 175, 255}));
    d.push_back(blob({68, 29, 6, 5}, {230, 200, 80, 255}));
    d.push_back(blob({77, 29, 6, 5}, {230, 200, 80, 255}));
    // The pupils are 4 wide and 1.5 high, lying flat across the yellow eyes, where the shared eye
    // helper would give round ones.
    d.push_back(plain({69, 31, 4, 1.5}, kBlack));
    d.push_back(plain({78, 31, 4, 1.5}, kBlack));
    dot(d, 72, 40, 1.2);
    dot(d, 76, 40, 1.2);
    return d;
}

Drawing gorilla() {
    constexpr Color fur{60, 60, 66, 255};
    constexpr Color skin{120, 110, 112, 255};
    Drawing d;
    d.push_back(blob({26, 80, 18, 14}, fur));
    d.push_back(blob({56, 80, 18, 14}, fur));
    // Arms and hands come before the torso, which covers the inner edge of each arm so that they
    // appear to hang at its sides.
    d.push_back(blob({6, 44, 20, 46}, fur));
    d.push_back(blob({74, 44, 20, 46}, fur));
    d.push_back(blob({8, 84, 16, 10}, skin));
    d.push_back(blob({76, 84, 16, 10}, skin));
    d.push_back(blob({15, 34, 70, 56}, fur));
    d.push_back(plain({33, 50, 34, 30}, skin));
    d.push_back(blob({32, 8, 36, 38}, fur));
    d.push_back(blob({37, 19, 26, 24}, skin));
    // The brow has the fur colour and no outline, so it merges with the head and cuts off the top
    // of the face. It ends at y 25, which is just where the eyes, centred on 28 with radius 3,
    // begin.
    d.push_back(draw::roundRect({37, 19, 26, 6}, 3, fur));
    eye(d, 44, 28, 3);
    eye(d, 56, 28, 3);
    d.push_back(plain({44, 33, 5, 4}, kBlack));
    d.push_back(plain({51, 33, 5, 4}, kBlack));
    d.push_back(stroke({{43, 39}, {50, 41}, {57, 39}}, kBlack, 1.5));
    return d;
}

Drawing hawk() {
    constexpr Color brown{140, 90, 50, 255};
    constexpr Color cream{240, 220, 180, 255};
    Drawing d;
    // The wing's inner edge is at x = 45 and its mirror image at 55. The gap between them is
    // hidden by the body, which spans 37 to 63 and is pushed later.
    const Points wing{{45, 44}, {25, 30}, {2, 26}, {10, 36}, {3, 42}, {14, 46}, {7, 52}, {22, 54}, {45, 56}};
    d.push_back(shape(wing, brown));
    d.push_back(shape(mirrored(wing), brown));
    d.push_back(shape({{42, 64}, {36, 88}, {64, 88}, {58, 64}}, {185, 100, 50, 255}));
    d.push_back(blob({37, 34, 26, 38}, brown));
    d.push_back(plain({42, 44, 16, 24}, cream));
    // Three rows of small zigzags in the body's colour mark the pale chest, each dipping 2 units
    // below its y.
    for (double y : {50.0, 57.0, 64.0}) d.push_back(stroke({{46, y}, {48, y + 2}, {50, y}, {52, y + 2}, {54, y}}, brown, 1));
    d.push_back(blob({39, 16, 22, 22}, brown));
    d.push_back(plain({42, 28, 16, 9}, cream));
    d.push_back(blob({43, 23, 6, 6}, kButter));
    d.push_back(blob({51, 23, 6, 6}, kButter));
    dot(d, 46, 26, 1.6);
    dot(d, 54, 26, 1.6);
    // The brows slope down toward the beak, from y 21 to 23, and cross the tops of the yellow
    // eyes, so they must follow them.
    d.push_back(stroke({{41, 21}, {48, 23}}, kWarmInk, 1.5));
    d.push_back(stroke({{59, 21}, {52, 23}}, kWarmInk, 1.5));
    d.push_back(shape({{47, 30}, {53, 30}, {51, 38}, {49, 35}}, {250, 200, 50, 255}));
    return d;
}

Drawing horse() {
    constexpr Color coat{155, 92, 45, 255};
    constexpr Color mane{70, 40, 20, 255};
    Drawing d;
    fourLegs(d, 58, 34, {20, 30, 54, 64}, 8, coat, kBlack);
    d.push_back(shape({{16, 44}, {4, 56}, {6, 78}, {15, 58}}, mane));
    d.push_back(blob({14, 38, 60, 30}, coat));
    // Neck, head and ear are separate outlined shapes; the unoutlined mane comes after them and
    // covers the joints along the back of the neck.
    d.push_back(shape({{58, 46}, {65, 18}, {80, 20}, {72, 52}}, coat));
    d.push_back(shape({{66, 14}, {74, 7}, {80, 9}, {96, 27}, {94, 36}, {86, 36}, {72, 26}}, coat));
    d.push_back(shape({{72, 10}, {74, 0}, {79, 9}}, coat));
    d.push_back(flat({{63, 22}, {71, 8}, {74, 12}, {66, 44}, {60, 46}}, mane));
    eye(d, 80, 18, 2.6);
    dot(d, 92, 31, 1.3);
    return d;
}

Drawing lapwing() {
    constexpr Color back{40, 85, 65, 255};
    Drawing d;
    d.push_back(stroke({{38, 72}, {36, 94}}, kBlush, 2));
    d.push_back(stroke({{48, 72}, {50, 94}}, kBlush, 2));
    d.push_back(shape({{18, 54}, {2, 50}, {16, 64}}, kBlack));
    d.push_back(blob({14, 40, 56, 34}, back));
    d.push_back(plain({28, 56, 34, 17}, kWhite));
    d.push_back(plain({52, 42, 14, 22}, kBlack));
    // The long thin crest starts inside the head's area and is pushed before it, so it seems to
    // grow out of the back of the head.
    d.push_back(stroke({{62, 24}, {50, 10}, {40, 7}}, kBlack, 2.5));
    d.push_back(blob({54, 20, 28, 26}, kBlack));
    d.push_back(plain({59, 30, 18, 12}, kWhite));
    d.push_back(shape({{81, 31}, {94, 33}, {81, 36}}, kBlack));
    dot(d, 71, 29, 2);
    return d;
}

Drawing monkey() {
    constexpr Color fur{140, 90, 50, 255};
    constexpr Color face{232, 192, 150, 255};
    Drawing d;
    d.push_back(stroke({{66, 82}, {84, 78}, {91, 64}, {86, 52}, {78, 55}, {80, 62}}, fur, 4));
    d.push_back(blob({30, 50, 40, 42}, fur));
    d.push_back(plain({38, 60, 24, 28}, face));
    // The arms are lines in the fur colour. The right one ends at {78, 42}, and the yellow fruit
    // is pushed after it across that point, so it looks held.
    d.push_back(stroke({{34, 58}, {22, 66}, {26, 74}}, fur, 6));
    d.push_back(stroke({{66, 58}, {74, 50}, {78, 42}}, fur, 6));
    d.push_back(shape({{72, 42}, {80, 26}, {86, 24}, {82, 30}, {78, 44}}, kButter));
    // Ears and their pale insides come before the head, which overlaps their inner sides.
    d.push_back(blob({16, 22, 16, 16}, fur));
    d.push_back(blob({68, 22, 16, 16}, fur));
    d.push_back(plain({20, 26, 8, 8}, face));
    d.push_back(plain({72, 26, 8, 8}, face));
    d.push_back(blob({28, 10, 44, 42}, fur));
    d.push_back(plain({35, 21, 30, 28}, face));
    eye(d, 44, 30, 3.5);
    eye(d, 56, 30, 3.5);
    dot(d, 48, 38, 1.2);
    dot(d, 52, 38, 1.2);
    d.push_back(stroke({{43, 42}, {50, 46}, {57, 42}}, kWarmInk, 1.5));
    return d;
}

Drawing owl() {
    constexpr Color feathers{150, 100, 60, 255};
    constexpr Color tan{222, 192, 142, 255};
    Drawing d;
    d.push_back(stroke({{5, 92}, {95, 92}}, kBranch, 6));
    d.push_back(shape({{26, 30}, {24, 8}, {40, 20}}, feathers));
    d.push_back(shape({{74, 30}, {76, 8}, {60, 20}}, feathers));
    d.push_back(blob({22, 18, 56, 72}, feathers));
    d.push_back(blob({16, 40, 14, 36}, {120, 80, 45, 255}));
    d.push_back(blob({70, 40, 14, 36}, {120, 80, 45, 255}));
    d.push_back(plain({32, 50, 36, 36}, tan));
    // A three by three grid of small V marks on the pale chest. Each is 6 wide and the columns are
    // 10 apart, which leaves gaps of 4.
    for (double y : {58.0, 66.0, 74.0})
        for (double x : {40.0, 50.0, 60.0}) d.push_back(stroke({{x - 3, y}, {x, y + 3}, {x + 3, y}}, feathers, 1.2));
    // Two pale discs overlap between x 48 and 52 to form the face, and the eyes are then built up
    // on them in layers.
    d.push_back(plain({27, 22, 25, 25}, {242, 222, 182, 255}));
    d.push_back(plain({48, 22, 25, 25}, {242, 222, 182, 255}));
    d.push_back(blob({31, 26, 17, 17}, kButter));
    d.push_back(blob({52, 26, 17, 17}, kButter));
    // The pupils sit at the middle of the yellow ellipses: 31 plus half of 17 is 39.5, and 26 plus
    // 8.5 is 34.5. The white glints are 1.5 up and to the right.
    dot(d, 39.5, 34.5, 4);
    dot(d, 60.5, 34.5, 4);
    dot(d, 41, 33, 1.2, kWhite);
    dot(d, 62, 33, 1.2, kWhite);
    d.push_back(shape({{47, 44}, {53, 44}, {50, 52}}, kTangerine));
    d.push_back(stroke({{40, 89}, {40, 94}}, kTangerine, 2));
    d.push_back(stroke({{60, 89}, {60, 94}}, kTangerine, 2));
    return d;
}

Drawing peacock() {
    constexpr Color blue{30, 80, 200, 255};
    Drawing d;
    // A plain green ellipse behind the feathers fills the gaps between them.
    d.push_back(plain({4, 4, 92, 80}, {30, 120, 70, 255}));
    // The fanned tail: feathers on an arc, each with its eye spot.
    for (int i = 0; i < 9; ++i) {
        // The angle runs from pi to two pi in eight equal steps. With y growing downward the sine
        // is zero or negative here, so the arc bends upward: i = 0 gives the centre {12, 62}, i =
        // 4 gives {50, 26} at the top and i = 8 gives {88, 62}.
        const double a = std::numbers::pi * (1.0 + i / 8.0);
        const double cx = 50 + 38 * std::cos(a);
        const double cy = 50 + 36 * std::sin(a) * 1.0 + 12;
        // The three ellipses share the centre cx, cy and shrink from 16 to 10 to 6 wide, so they
        // have to be pushed from largest to smallest.
        d.push_back(blob({cx - 8, cy - 10, 16, 20}, {60, 170, 90, 255}));
        d.push_back(plain({cx - 5, cy - 6, 10, 12}, {235, 200, 60, 255}));
        d.push_back(plain({cx - 3, cy - 3.5, 6, 7}, {25, 60, 170, 255}));
    }
    d.push_back(stroke({{46, 82}, {44, 94}}, {150, 130, 100, 255}, 2));
    d.push_back(stroke({{54, 82}, {56, 94}}, {150, 130, 100, 255}, 2));
    d.push_back(blob({38, 50, 24, 34}, blue));
    d.push_back(shape({{44, 54}, {46, 28}, {54, 28}, {56, 54}}, blue));
    d.push_back(blob({43, 22, 15, 14}, blue));
    // Three thin lines fan out from one point on top of the head, each ending in a dot at y 12.
    for (double x : {46.0, 50.0, 54.0}) {
        d.push_back(stroke({{50, 22}, {x, 12}}, blue, 1));
        dot(d, x, 12, 1.6, blue);
    }
    d.push_back(shape({{57, 27}, {63, 29}, {57, 31}}, {220, 200, 160, 255}));
    dot(d, 53, 27, 1.5);
    return d;
}

Drawing penguin() {
    Drawing d;
    d.push_back(plain({0, 90, 100, 10}, {220, 240, 250, 255}));
    // Both flippers go in before the body, which spans 25 to 75 and hides their inner parts, so
    // only the outer edges stand out.
    d.push_back(blob({15, 40, 16, 34}, kBlack));
    d.push_back(blob({69, 40, 16, 34}, kBlack));
    d.push_back(blob({25, 10, 50, 82}, kBlack));
    d.push_back(plain({34, 28, 32, 60}, kWhite));
    eye(d, 42, 24, 4);
    eye(d, 58, 24, 4);
    d.push_back(shape({{45, 31}, {55, 31}, {50, 39}}, kTangerine));
    d.push_back(blob({32, 88, 16, 8}, kTangerine));
    d.push_back(blob({52, 88, 16, 8}, kTangerine));
    return d;
}

Drawing rhinoceros() {
    constexpr Color skin{132, 132, 142, 255};
    constexpr Color horn{235, 225, 200, 255};
    Drawing d;
    // The zero-alpha hoof colour leaves the legs plain, in one colour with the body.
    fourLegs(d, 60, 30, {18, 30, 52, 62}, 11, skin, {0, 0, 0, 0});
    d.push_back(stroke({{11, 46}, {5, 58}}, kWarmInk, 2));
    d.push_back(blob({8, 34, 64, 40}, skin));
    d.push_back(stroke({{34, 40}, {32, 64}}, kWarmInk, 1));
    d.push_back(stroke({{50, 38}, {52, 64}}, kWarmInk, 1));
    d.push_back(shape({{66, 32}, {63, 20}, {73, 30}}, skin));
    d.push_back(shape({{60, 38}, {70, 30}, {90, 40}, {97, 56}, {86, 63}, {64, 60}}, skin));
    // The horns come after the head, so their lower corners lie over it and their full outlines
    // show.
    d.push_back(shape({{85, 45}, {93, 18}, {95, 47}}, horn));
    d.push_back(shape({{77, 38}, {81, 27}, {84, 38}}, horn));
    eye(d, 75, 45, 2.4);
    d.push_back(stroke({{88, 58}, {93, 57}}, kWarmInk, 1.2));
    return d;
}

Drawing rooster() {
    constexpr Color red{225, 35, 35, 255};
    Drawing d;
    // Three tail feathers, as thick lines in different colours, start inside the area the body
    // later covers, so they fan out from a single place.
    d.push_back(stroke({{22, 56}, {10, 36}, {16, 16}}, {20, 110, 80, 255}, 6));
    d.push_back(stroke({{24, 58}, {4, 44}, {6, 22}}, {30, 70, 150, 255}, 6));
    d.push_back(stroke({{26, 62}, {6, 60}, {0, 42}}, {240, 140, 30, 255}, 6));
    d.push_back(stroke({{36, 78}, {34, 92}}, kButter, 3));
    d.push_back(stroke({{48, 78}, {50, 92}}, kButter, 3));
    d.push_back(blob({16, 42, 50, 38}, {185, 60, 30, 255}));
    d.push_back(blob({22, 50, 26, 16}, {130, 40, 20, 255}));
    d.push_back(blob({42, 42, 24, 30}, {225, 125, 40, 255}));
    // The comb goes in before the head and the wattle after it: one rises from behind, the other
    // hangs in front.
    d.push_back(shape({{46, 20}, {48, 6}, {53, 14}, {56, 2}, {60, 13}, {65, 5}, {68, 20}}, red));
    d.push_back(blob({44, 15, 26, 32}, {235, 165, 50, 255}));
    d.push_back(shape({{69, 26}, {80, 29}, {69, 33}}, kButter));
    d.push_back(blob({63, 32, 7, 12}, red));
    dot(d, 60, 24, 2.4);
    return d;
}

Drawing seal() {
    constexpr Color skin{120, 126, 142, 255};
    Drawing d;
    d.push_back(shape({{0, 100}, {6, 86}, {30, 82}, {70, 84}, {96, 90}, {100, 100}}, {200, 220, 235, 255}));
    d.push_back(shape({{8, 82}, {0, 72}, {2, 90}}, skin));
    // Body, neck and head are a single outline, so there is no seam to hide; the belly patch and
    // the flipper are laid over it.
    d.push_back(shape({{6, 82}, {20, 72}, {45, 64}, {62, 52}, {70, 36}, {80, 28}, {92, 32}, {97, 42}, {90, 48},
                       {78, 54}, {72, 72}, {56, 85}, {30, 89}, {10, 88}},
                      skin));
    d.push_back(flat({{40, 84}, {60, 76}, {72, 60}, {76, 56}, {70, 74}, {56, 86}}, {175, 180, 195, 255}));
    d.push_back(shape({{54, 80}, {64, 95}, {46, 91}}, skin));
    d.push_back(plain({81, 33, 5, 6}, kBlack));
    dot(d, 95, 40, 1.8);
    d.push_back(stroke({{91, 43}, {99, 46}}, kWarmInk, 0.8));
    d.push_back(stroke({{91, 44}, {98, 49}}, kWarmInk, 0.8));
    // Balancing a ball on its nose.
    d.push_back(blob({86, 8, 16, 16}, {230, 50, 50, 255}));
    // The stripe is centred on the ball at x 94 and has its full height of 16, so it has to move
    // and grow with the ball.
    d.push_back(plain({91, 8, 6, 16}, kButter));
    return d;
}

Drawing sheep() {
    constexpr Color wool{250, 250, 250, 255};
    constexpr Color face{55, 50, 50, 255};
    Drawing d;
    fourLegs(d, 62, 28, {24, 34, 54, 64}, 6, face, {0, 0, 0, 0});
    // Curls outlined first, then one plain fill over them so only the fluffy rim shows.
    const std::array<Rect, 9> curls{{{12, 36, 22, 22}, {24, 26, 24, 24}, {42, 24, 24, 24}, {58, 30, 22, 22},
                                     {62, 44, 20, 20}, {52, 54, 22, 20}, {34, 56, 24, 20}, {16, 52, 22, 20},
                                     {8, 44, 18, 18}}};
    // Each curl brings its own outline, including the parts that cross the middle of the fleece,
    // so the plain fill must come after the whole loop.
    for (const Rect& r : curls) d.push_back(blob(r, wool));
    d.push_back(plain({16, 34, 60, 36}, wool));
    d.push_back(blob({64, 30, 10, 7}, face));
    d.push_back(blob({88, 30, 10, 7}, face));
    d.push_back(blob({70, 28, 22, 30}, face));
    // The tuft is pushed after the dark head so that the wool sits on its brow.
    d.push_back(blob({73, 22, 14, 12}, wool));
    eye(d, 77, 40, 2.8);
    eye(d, 86, 40, 2.8);
    return d;
}

Drawing whale() {
    constexpr Color skin{60, 110, 195, 255};
    constexpr Color spray{170, 215, 250, 255};
    Drawing d;
    // The spout starts at y 36, just inside the body's top edge at 34, and comes first so that the
    // body hides its foot.
    d.push_back(stroke({{55, 36}, {55, 18}}, spray, 3));
    d.push_back(stroke({{55, 20}, {46, 9}}, spray, 3));
    d.push_back(stroke({{55, 20}, {64, 9}}, spray, 3));
    dot(d, 42, 8, 2.5, spray);
    dot(d, 68, 8, 2.5, spray);
    d.push_back(shape({{14, 60}, {0, 40}, {8, 43}, {14, 50}, {16, 38}, {22, 44}, {22, 60}}, skin));
    d.push_back(blob({10, 34, 84, 46}, skin));
    d.push_back(flat({{30, 70}, {50, 76}, {72, 76}, {88, 68}, {80, 76}, {60, 80}, {40, 79}}, {175, 205, 235, 255}));
    dot(d, 76, 54, 2.6);
    d.push_back(stroke({{74, 64}, {82, 66}, {89, 61}}, kWarmInk, 1.5));
    // Called last, so the crests at 79 lap over the underside of the body, which reaches y 80.
    water(d);
    return d;
}

Drawing wolf() {
    constexpr Color fur{128, 128, 140, 255};
    constexpr Color light{205, 205, 212, 255};
    Drawing d;
    // The moon is a large dot pushed first, so that the raised muzzle, which ends around {75, 10},
    // stands out against it.
    dot(d, 82, 14, 12, {250, 240, 180, 255});
    d.push_back(shape({{28, 82}, {6, 70}, {2, 86}, {22, 94}}, fur));
    d.push_back(shape({{24, 94}, {28, 60}, {40, 42}, {56, 40}, {63, 60}, {66, 94}}, fur));
    d.push_back(plain({40, 48, 18, 30}, light));
    d.push_back(leg({38, 70, 8, 24}, fur));
    d.push_back(leg({50, 70, 8, 24}, fur));
    d.push_back(shape({{44, 26}, {38, 8}, {52, 20}}, fur));
    d.push_back(blob({40, 18, 26, 26}, fur));
    // The muzzle slants up and to the right from the head, and the nose dot and the lines for the
    // closed eye and mouth follow the same tilt, so they need to move together.
    d.push_back(shape({{58, 24}, {74, 8}, {77, 13}, {64, 34}}, fur));
    dot(d, 75, 9, 2.2);
    d.push_back(stroke({{52, 26}, {56, 24}}, kWarmInk, 1.5));
    d.push_back(stroke({{66, 28}, {72, 22}}, kWarmInk, 1));
    return d;
}

Drawing woodpecker() {
    constexpr Color bark{125, 82, 45, 255};
    Drawing d;
    // The trunk fills the full height of the canvas and comes first, since the beak, whose tip is
    // at x 71, has to reach over its edge at 66.
    d.push_back(draw::rect({66, 0, 30, 100}, bark));
    for (double y : {10.0, 32.0, 58.0, 80.0}) d.push_back(stroke({{72, y}, {78, y + 8}, {74, y + 14}}, {90, 55, 25, 255}, 1.5));
    d.push_back(shape({{38, 74}, {42, 94}, {50, 76}}, kBlack));
    d.push_back(blob({32, 36, 32, 44}, kBlack));
    d.push_back(plain({36, 46, 16, 28}, kWhite));
    dot(d, 56, 50, 2, kWhite);
    dot(d, 58, 58, 2, kWhite);
    d.push_back(blob({34, 16, 26, 24}, kBlack));
    d.push_back(plain({36, 26, 14, 8}, kWhite));
    d.push_back(blob({36, 11, 20, 12}, {220, 30, 30, 255}));
    d.push_back(shape({{58, 25}, {71, 28}, {58, 31}}, {110, 110, 110, 255}));
    // A white dot under a smaller black one makes the eye visible on the black head; the shared
    // eye helper would add an outline.
    dot(d, 50, 23, 2, kWhite);
    dot(d, 50.5, 23, 1.1);
    d.push_back(flat({{70, 36}, {74, 38}, {71, 40}}, {200, 160, 110, 255}));
    d.push_back(flat({{76, 30}, {80, 31}, {77, 34}}, {200, 160, 110, 255}));
    return d;
}

// Pairs a name with a plain function pointer, which lets the table be a compile-time constant
// while each picture is built when asked for.
struct Picture {
    std::string_view animal;
    Drawing (*draw)();
};

// The names are the lookup keys and must match the callers' spelling exactly, as in "WoodPecker".
// The size is written out: a row too many doesn't compile, but a row too few leaves a blank entry
// whose function pointer is null, so change the 30 together with the rows.
constexpr std::array<Picture, 30> kPictures{{
    {"Bat", bat},           {"Bee", bee},         {"Bird", bird},           {"Canary", canary},
    {"Cat", cat},           {"Chickens", chickens}, {"Cow", cow},           {"Dog", dog},
    {"Dolphin", dolphin},   {"Donkey", donkey},   {"Duck", duck},           {"Elephant", elephant},
    {"Frog", frog},         {"Geese", geese},     {"Goat", goat},           {"Gorilla", gorilla},
    {"Hawk", hawk},         {"Horse", horse},     {"Lapwing", lapwing},     {"Monkey", monkey},
    {"Owl", owl},           {"Peacock", peacock}, {"Penguin", penguin},     {"Rhinoceros", rhinoceros},
    {"Rooster", rooster},   {"Seal", seal},       {"Sheep", sheep},         {"Whale", whale},
    {"Wolf", wolf},         {"WoodPecker", woodpecker},
}};

// A linear search, case-sensitive, where the first match wins. The result points into the constant
// table, so it stays valid for the whole run; null means no such name.
const Picture* find(std::string_view animal) {
    const auto it = std::find_if(kPictures.begin(), kPictures.end(), [&](const Picture& p) { return p.animal == animal; });
    return it == kPictures.end() ? nullptr : &*it;
}

} // namespace

// Builds the picture anew on each call and fits it to the box. An unknown name gives an empty
// drawing, not an error, so a misspelt animal shows up as a blank space.
Drawing animalPicture(std::string_view animal, Rect box) {
    const Picture* p = find(animal);
    return p ? art::fitted(p->draw(), box) : Drawing{};
}

// Uses the same search as animalPicture, so the two agree on which names exist, and it answers
// without building the drawing.
bool hasAnimalPicture(std::string_view animal) { return find(animal) != nullptr; }

} // namespace qv::art
