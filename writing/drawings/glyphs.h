#pragma once
// The shapes the child traces: every letter of both cases and the digits 1 to 9, as pen strokes with
// the arrows along them in the order to trace. The guide, the drawn stroke and the arrows' places all
// come from here, so what the child sees and where the pen has to go are one and the same.
//
// Glyphs are written in design units on a handwriting sheet: x to the right, y down from the top line
// (0) through the x-height (50) and the baseline (100) to the descender line (140). Arcs are in degrees
// with y down, so a rising angle turns clockwise on the screen.

#include "engine/drawing.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qv::art {

enum class PenOp : std::uint8_t {
    Start,     // a new stroke at (a, b), with an arrow there
    StartArc,  // a new stroke that begins with an arc (as Arc), with an arrow at the arc's start
    Line,      // on to (a, b)
    Arc,       // centre (a, b), radii (c, d), from angle e to angle f; joined by a line if it starts apart
    Arrows,    // ends a leg of the stroke: a arrows spread evenly along it, the last where the leg ends
    Dot,       // a stroke that is one arrow at (a, b), drawn as a dot
};

struct GlyphOp {
    PenOp op;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

struct GlyphPaths {
    char glyph;
    std::span<const GlyphOp> ops;
};

// The three sets a glyph belongs to.
enum class GlyphSet { Lower, Upper, Digits };
constexpr GlyphSet glyphSet(char glyph) {
    return glyph >= 'a' && glyph <= 'z' ? GlyphSet::Lower : glyph >= 'A' && glyph <= 'Z' ? GlyphSet::Upper : GlyphSet::Digits;
}

// The 61 glyphs: a to z, A to Z, 1 to 9.
std::span<const GlyphPaths> glyphTable();
// Throws std::out_of_range for a glyph that is not in the table.
const GlyphPaths& glyphPaths(char glyph);

// Where the sheet's lines lie on the stage, and the size of one design unit.
inline constexpr double kSheetTopY = 40;
inline constexpr double kGlyphUnit = 2.8;
inline constexpr double kGlyphCentreX = 400;
constexpr double sheetY(double units) { return kSheetTopY + kGlyphUnit * units; }
inline constexpr double kXHeightY = sheetY(50);
inline constexpr double kBaselineY = sheetY(100);
inline constexpr double kDescenderY = sheetY(140);
// The lines run from kSheetLeft to kSheetRight on a paper panel a little larger.
inline constexpr double kSheetLeft = 130;
inline constexpr double kSheetRight = 670;
inline constexpr Rect kSheetPanel{kSheetLeft - 14, 12, kSheetRight - kSheetLeft + 28, 456};
inline constexpr double kSheetPanelRim = 3;

struct TracingArrow {
    Point at;                       // stage position of the arrow's centre
    std::optional<Point> heading;   // unit vector the pen moves on in; none for a dot
    int stroke = 0;                 // index of its stroke
    double along = 0;               // distance along its stroke, in stage pixels
};

struct TracingStroke {
    std::vector<Point> path;        // stage points, finely sampled
    std::vector<double> distance;   // distance along the stroke of each point
    bool dot = false;
};

// A glyph laid out on the stage, centred on the sheet.
struct TracingShape {
    std::vector<TracingStroke> strokes;
    std::vector<TracingArrow> arrows;  // in the order to trace
};

TracingShape tracingShape(char glyph);

// The part of a stroke from its start to `along` (the whole stroke when along is past its end).
std::vector<Point> strokeUpTo(const TracingStroke& stroke, double along);

} // namespace qv::art
