/*
 * Builds a control as one flat list of primitives: the plate, then the sign over it, then any
 * mark. Signs are designed in a 100 x 100 square and brought to the plate's size by fitted, so a
 * new sign needs no knowledge of the box it lands in.
 */
#include "assets/drawing_kit/controls.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>

namespace qv::art {

namespace {

// Each sign in the 100 x 100 design square.
Drawing sign(Act act, bool mirrored) {
    switch (act) {
    case Act::Home:
        return {draw::polygon({{50, 12}, {88, 46}, {12, 46}}, kRed), draw::rect({24, 46, 52, 40}, kYellow),
                draw::rect({44, 60, 12, 26}, kBrown), draw::rect({29, 54, 10, 10}, kSky),
                draw::rect({61, 54, 10, 10}, kSky)};
    case Act::Back: return {draw::polygon({{86, 40}, {48, 40}, {48, 16}, {12, 50}, {48, 84}, {48, 60}, {86, 60}}, kWhite)};
    case Act::Next: return {draw::polygon({{14, 40}, {52, 40}, {52, 16}, {88, 50}, {52, 84}, {52, 60}, {14, 60}}, kWhite)};
    case Act::Replay:
        // Both arrows sweep 260 degrees. Mirroring left to right turns an angle a into 180 - a, so
        // -210 to 50 becomes 30 to -230, and the falling angle makes the head point the other way.
        return {draw::polygon(mirrored ? curvedArrowPoints(50, 54, 28, 13, 30, -230)
                                       : curvedArrowPoints(50, 54, 28, 13, -210, 50),
                              kWhite)};
    case Act::Choose: {
        Drawing d;
        // Three columns of two tiles: the last column spans 66 to 88 and the last row 52 to 79, so
        // the grid stays inside the design square.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                d.push_back(draw::roundRect({12.0 + col * 27, 20.0 + row * 32, 22, 27}, 4, kWhite));
        return d;
    }
    }
    return {};
}

} // namespace

Color controlColour(Act act) {
    switch (act) {
    case Act::Home: return kWhite;
    case Act::Back: return kBlue;
    case Act::Next: return kGreen;
    case Act::Replay: return kPurple;
    case Act::Choose: return kOrange;
    }
    // Reached only by a value outside the enumerators, which gets a white plate; sign gives it an
    // empty drawing.
    return kWhite;
}

Drawing control(const ControlSpec& wanted) {
    const Rect& b = wanted.plate;
    const double side = std::min(b.w, b.h);
    // Idle changes the plate alone; the sign and mark keep their colours.
    const Color plate = wanted.idle ? kGrey : controlColour(wanted.act);
    Drawing d{wanted.round ? draw::ellipse(b, plate, kInk, kControlRim) : draw::roundRect(b, side / 4, plate, kInk, kControlRim)};
    // The sign in a square of 3/4 of the shorter side: centred, or at the left with the mark beside it.
    const double s = side * 0.75;
    const bool marked = !wanted.mark.empty();
    // On a 160 x 60 plate at x = 0 the sign is 45 wide: alone it starts at 57.5, with a mark at
    // 9.5. The mark then runs from 54.5 to 6 short of the right edge, 99.5 wide, so a marked plate
    // has to be wider than tall.
    const double signX = marked ? b.x + (side - s) / 2 + 2 : b.x + (b.w - s) / 2;
    append(d, fitted(sign(wanted.act, wanted.mirrored), {signX, b.y + (b.h - s) / 2, s, s}));
    if (marked) {
        const double from = signX + s;
        // Home's plate is white, so a white mark would vanish on it.
        const Color ink = wanted.act == Act::Home ? kInk : kWhite;
        d.push_back(draw::text({from, b.y + b.h / 2 - side * 0.25, b.right() - from - 6, side * 0.5}, wanted.mark,
                               side * 0.3, ink));
    }
    return d;
}

} // namespace qv::art
