/*
 * Builds the handwriting pages and button faces as lists of primitives, pushed from back to front.
 * Most pages start from desk() and add to it, and the sheet takes its line heights from glyphs.h,
 * so the lines and the traced glyphs share one scale. Text and colour for a set come from setText
 * and setColour wherever a set is shown.
 */
#include "writing/drawings/screens.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"
#include "writing/drawings/tracing.h"

#include <string>

namespace qv::art {

namespace {

constexpr Color kDesk{200, 225, 245, 255};
constexpr Color kPaperEdge{215, 205, 180, 255};
constexpr Color kLine{120, 160, 220, 255};
constexpr Color kMidLine{170, 195, 235, 255};
constexpr Color kBaseLine{220, 100, 100, 255};
constexpr Color kTitle{40, 70, 140, 255};

const char* setText(GlyphSet set) {
    switch (set) {
    case GlyphSet::Lower: return "abc";
    case GlyphSet::Upper: return "ABC";
    case GlyphSet::Digits: break;
    }
    return "123";
}

// The same three colours as drawnColour in tracing.cpp, so a set's card matches the child's
// strokes; change them together.
Color setColour(GlyphSet set) {
    switch (set) {
    case GlyphSet::Lower: return {40, 120, 235, 255};
    case GlyphSet::Upper: return {225, 60, 110, 255};
    case GlyphSet::Digits: break;
    }
    return {40, 165, 75, 255};
}

Drawing desk() {
    return {draw::rect({0, 0, 800, 480}, kDesk),
            draw::roundRect(kSheetPanel, 16, art::kPaper, kPaperEdge, kSheetPanelRim)};
}

// Dashes of 12 with gaps of 12: from 130 to 670 that makes 23, the last from 658 to 670, ending
// flush with the solid lines.
void dashedLine(Drawing& d, double y, Color c) {
    for (double x = kSheetLeft; x < kSheetRight; x += 24) d.push_back(draw::line({{x, y}, {x + 12, y}}, c, 2));
}

} // namespace

Drawing writingEntrance(int frame) {
    Drawing d = desk();
    d.push_back(draw::text({120, 60, 560, 80}, "Let's write!", 60, kTitle));
    // The three sets come in one after another, with the pencil ready beside them.
    const GlyphSet sets[] = {GlyphSet::Lower, GlyphSet::Upper, GlyphSet::Digits};
    // Frame 1 shows one set, 2 shows two, and from 3 on all three stand, so frame 4 holds the full
    // picture.
    for (int i = 0; i < 3 && i < frame; ++i)
        d.push_back(draw::text({160.0 + i * 170, 200, 150, 120}, setText(sets[i]), 72, setColour(sets[i])));
    Drawing pen = pencil();
    // pencil() has its tip at (0, 0) and is made of polygons alone, so shifting the points moves
    // it whole, tip to (560, 400).
    for (Primitive& p : pen)
        for (Point& q : p.points) q = {q.x + 560, q.y + 400};
    art::append(d, pen);
    return d;
}

Drawing writingSetMenu() {
    // A wider, shorter panel than the sheet's: the three cards sit on it with room to spare, and the
    // way home in the corner stays off it.
    Drawing d{draw::rect({0, 0, 800, 480}, kDesk), draw::roundRect({55, 12, 690, 356}, 16, art::kPaper, kPaperEdge, 3)};
    d.push_back(draw::text({120, 40, 560, 70}, "What shall we write?", 44, kTitle));
    return d;
}

Drawing writingSheet(GlyphSet set) {
    Drawing d = desk();
    d.push_back(draw::line({{kSheetLeft, kSheetTopY}, {kSheetRight, kSheetTopY}}, kLine, 2));
    dashedLine(d, kXHeightY, kMidLine);
    d.push_back(draw::line({{kSheetLeft, kBaselineY}, {kSheetRight, kBaselineY}}, kBaseLine, 3));
    // Only small letters such as "g" and "p" go below the baseline; capitals and digits stop at
    // 100 units.
    if (set == GlyphSet::Lower) d.push_back(draw::line({{kSheetLeft, kDescenderY}, {kSheetRight, kDescenderY}}, kMidLine, 2));
    return d;
}

Drawing writingDonePage(GlyphSet set) {
    Drawing d = desk();
    d.push_back(draw::text({120, 24, 560, 70}, "Well done!", 54, kTitle));
    d.push_back(draw::text({120, 380, 560, 70}, setText(set), 56, setColour(set)));
    // Little stars scattered round the big one.
    const Color confetti[] = {art::kRed, art::kYellow, art::kGreen, art::kBlue, art::kPurple, art::kOrange};
    const Point around[] = {{165, 120}, {240, 170}, {180, 250}, {250, 330}, {165, 380}, {215, 430},
                            {635, 115}, {560, 165}, {630, 240}, {555, 320}, {640, 370}, {590, 430}};
    // The first six places lie on the left and the last six on the right, so each side gets all
    // six colours once.
    for (int i = 0; i < 12; ++i)
        d.push_back(draw::polygon(art::starPoints(around[i].x, around[i].y, 12, 5), confetti[i % 6]));
    return d;
}

Drawing writingBlank() { return desk(); }

Drawing setCardFace(GlyphSet set) {
    const Rect b = kSetCardBox;
    Drawing d{draw::roundRect(b, 24, art::kWhite, setColour(set), 6)};
    d.push_back(draw::text({0, 30, b.w, 90}, setText(set), 64, setColour(set)));
    Drawing pen = pencil();
    // Halved about the tip before the shift, so the tip lands at (70, 160) and the pencil stays
    // inside the 180 box.
    for (Primitive& p : pen)
        for (Point& q : p.points) q = {q.x * 0.5 + 70, q.y * 0.5 + 160};
    art::append(d, pen);
    return d;
}

Drawing nextButtonFace() { return control(Act::Next, kNextButtonBox); }

Drawing backButtonFace() { return control(Act::Back, kSmallButtonBox); }

Drawing skipButtonFace() { return control(Act::Next, kSmallButtonBox); }

Drawing itemMenuButtonFace() { return control(Act::Choose, kSmallButtonBox); }

Drawing wellDoneButtonFace() {
    // A round button with a dark rim, the star on it, and the items' own next arrow on a green
    // disc: tap here to go on.
    const double c = kWellDoneBox.w / 2;
    // The ellipse is inset by half of this, 2.5 to 237.5, so an outline centred on its edge just
    // fills the 240 box.
    const double rim = 5;
    Drawing d{draw::ellipse({rim / 2, rim / 2, kWellDoneBox.w - rim, kWellDoneBox.h - rim}, {255, 245, 200, 255},
                            art::kInk, rim)};
    d.push_back(draw::ellipse({14, 14, kWellDoneBox.w - 28, kWellDoneBox.h - 28}, {255, 236, 170, 255}));
    d.push_back(draw::polygon(art::starPoints(c, c - 22, 76, 32), art::kSun));
    d.push_back(draw::polygon(art::starPoints(c, c - 18, 42, 18), {255, 240, 150, 255}));
    // Pushed last to lie over the star's lower points; the disc ends at y 230, inside the box.
    art::append(d, control({.act = Act::Next, .plate = {c - 32, c + 46, 64, 64}, .round = true}));
    return d;
}

} // namespace qv::art
