/*
 * Each picture has a function of its own that returns a list of shapes in the 100 x 100 square,
 * and icon() picks the one that belongs to an Icon value. The functions share no state, so a
 * drawing is built anew at each call. Later shapes lie over earlier ones, which makes the order
 * inside a list part of the picture. The pencil's parts are measured along its axis with along()
 * and band(); the house comes from the drawing kit's control().
 */
#include "shell/drawings/icons.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <cmath>
#include <vector>

namespace qv::art {

using namespace qv::draw;

namespace {

// A big letter with a speaker sounding it.
Drawing letterSounds() {
    return {
        text({2, 10, 60, 80}, "A", 80, kRed),
        polygon({{62, 40}, {72, 40}, {84, 28}, {84, 72}, {72, 60}, {62, 60}}, kInk),
        line({{89, 38}, {93, 50}, {89, 62}}, kInk, 3),
        line({{94, 30}, {99, 50}, {94, 70}}, kInk, 3),
    };
}

// Three letter blocks spelling a word.
Drawing spelling() {
    Drawing d;
    const Color colours[] = {kBlue, kOrange, kGreen};
    const char* letters[] = {"C", "A", "T"};
    for (int i = 0; i < 3; ++i) {
        // The blocks start at x 4, 36 and 68, 28 wide with gaps of 4, so the last ends at 96 and
        // both margins are 4.
        const double x = 4 + i * 32;
        d.push_back(roundRect({x, 34, 28, 28}, 4, colours[i], kInk, 2));
        d.push_back(text({x, 34, 28, 28}, letters[i], 22, kWhite));
    }
    return d;
}

// A quadrilateral of half-width `hw` around the axis from a to b.
std::vector<Point> band(Point a, Point b, double hw) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The two points must differ, since the next line divides by this length.
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len * hw, ny = dx / len * hw;
    // Corners 0 and 3 lie at a, 1 and 2 at b; handwriting() relies on that order. From (0, 0) to
    // (10, 0) with hw 2 they are (0, 2), (10, 2), (10, -2) and (0, -2).
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// t is the share of the way, 0 giving a and 1 giving b; it is not clamped.
Point along(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A pencil tracing a letter on a sheet.
Drawing handwriting() {
    const Point top{92, 10};
    // Also the last point of the letter's stroke, so the pencil rests where its line ends.
    const Point tip{50, 74};
    // Just the two corners at the 80% point, (58.4, 61.2), are used: joined to the tip they make
    // the sharpened end. The bands above it share the cuts 0.16, 0.22 and 0.8, so no gap opens
    // between them.
    const auto wood = band(along(top, tip, 0.8), tip, 7);
    return {
        roundRect({6, 8, 62, 84}, 4, kPaper, kInk, 2),
        line({{20, 76}, {26, 40}, {36, 26}, {46, 40}, {50, 74}}, kGrey, 3),
        line({{24, 56}, {47, 56}}, kGrey, 3),
        polygon(band(top, along(top, tip, 0.16), 7), kPink),
        polygon(band(along(top, tip, 0.16), along(top, tip, 0.22), 7), kGrey),
        polygon(band(along(top, tip, 0.22), along(top, tip, 0.8), 7), kYellow),
        polygon({wood[0], tip, wood[3]}, kBrown),
    };
}

// A balloon on its string.
Drawing balloons() {
    return {
        ellipse({26, 6, 48, 60}, kRed, kInk, 2),
        ellipse({36, 16, 10, 14}, kWhite),
        polygon({{46, 66}, {54, 66}, {50, 72}}, kRed),
        line({{50, 72}, {44, 82}, {56, 90}, {48, 98}}, kInk, 2),
    };
}

// A friendly cat's face.
Drawing animals() {
    // The ears come first so that the face hides their bases. Left and right mirror about x = 50:
    // a point at x has its twin at 100 - x.
    return {
        polygon({{16, 40}, {22, 6}, {42, 26}}, kOrange),
        polygon({{84, 40}, {78, 6}, {58, 26}}, kOrange),
        ellipse({12, 18, 76, 72}, kOrange, kInk, 2),
        ellipse({30, 38, 12, 16}, kInk),
        ellipse({58, 38, 12, 16}, kInk),
        polygon({{44, 60}, {56, 60}, {50, 67}}, kPink),
        line({{4, 62}, {34, 66}}, kInk, 2),
        line({{4, 74}, {34, 70}}, kInk, 2),
        line({{96, 62}, {66, 66}}, kInk, 2),
        line({{96, 74}, {66, 70}}, kInk, 2),
    };
}

// A matching pair of cards.
Drawing cards() {
    // The second card mirrors the first about x = 50, and its white fill hides the first where
    // they overlap. Each outline repeats its first corner to close.
    return {
        polygon({{8, 24}, {44, 14}, {58, 78}, {22, 88}}, kWhite),
        line({{8, 24}, {44, 14}, {58, 78}, {22, 88}, {8, 24}}, kBlue, 3),
        text({16, 34, 34, 40}, "B", 34, kBlue),
        polygon({{56, 14}, {92, 24}, {78, 88}, {42, 78}}, kWhite),
        line({{56, 14}, {92, 24}, {78, 88}, {42, 78}, {56, 14}}, kBlue, 3),
        text({50, 34, 34, 40}, "B", 34, kBlue),
    };
}

// A cup with a star: how far the child has come.
Drawing scores() {
    return {
        polygon({{24, 30}, {76, 30}, {70, 62}, {30, 62}}, kSun),
        line({{24, 36}, {12, 36}, {14, 50}, {28, 56}}, kSun, 4),
        line({{76, 36}, {88, 36}, {86, 50}, {72, 56}}, kSun, 4),
        rect({44, 62, 12, 16}, kSun),
        roundRect({30, 78, 40, 12}, 3, kBrown),
        polygon(starPoints(50, 16, 14, 6), kOrange),
    };
}

// An open door with an arrow going out.
Drawing quit() {
    return {
        rect({20, 10, 44, 82}, kBrown),
        polygon({{22, 12}, {46, 20}, {46, 98}, {22, 90}}, kOrange),
        ellipse({38, 52, 5, 5}, kInk),
        rect({58, 46, 24, 10}, kRed),
        polygon({{80, 36}, {98, 51}, {80, 66}}, kRed),
    };
}

// A house: back to the main menu.

} // namespace

Drawing icon(Icon which) {
    switch (which) {
    case Icon::LetterSounds: return letterSounds();
    case Icon::Spelling: return spelling();
    case Icon::Handwriting: return handwriting();
    case Icon::Balloons: return balloons();
    case Icon::Animals: return animals();
    case Icon::Cards: return cards();
    case Icon::Scores: return scores();
    case Icon::Quit: return quit();
    case Icon::Home: return control({.act = Act::Home, .plate = {2, 2, 96, 96}, .round = true});  // the one house
    }
    // Reached only by a value outside the enumerators, which draws nothing.
    return {};
}

} // namespace qv::art
