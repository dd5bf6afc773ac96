/*
 * Builds the animal activity's screens, cards and buttons as lists of shapes, each function
 * returning a fresh Drawing and keeping no state. Order within a list matters: a backdrop or plate
 * goes in first, so that pictures and text lie over it. Screens begin with the meadow; cards begin
 * with a paper plate, then take the fitted animal picture and its name.
 */
#include "animals/drawings/screens.h"

#include "animals/drawings/pictures.h"
#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <cmath>
#include <numbers>

namespace qv::art {

namespace {

constexpr Color kPaleSky{185, 228, 250, 255};
constexpr Color kMeadow{125, 200, 110, 255};
constexpr Color kTitle{30, 70, 140, 255};
constexpr Color kRim{245, 150, 40, 255};
// Deep enough for a white number or arrow on them.

void landscape(Drawing& d) {
    // Both hills run past the stage's sides and bottom (360 + 220 = 580 against a height of 480),
    // so only their upper curves show.
    d.push_back(draw::rect({0, 0, 800, 480}, kPaleSky));
    d.push_back(draw::ellipse({-120, 360, 560, 220}, kMeadow));
    d.push_back(draw::ellipse({300, 370, 640, 220}, {110, 188, 100, 255}));
    d.push_back(draw::ellipse({690, 18, 70, 70}, {255, 225, 90, 255}));
    d.push_back(draw::ellipse({60, 28, 90, 34}, kWhite));
    d.push_back(draw::ellipse({95, 16, 70, 40}, kWhite));
}

void title(Drawing& d, double y, double size) {
    d.push_back(draw::text({0, y, 800, size * 1.4}, "Animal Sounds", size, kTitle));
}

std::vector<Point> arc(Point c, double r, double from, double to, int steps = 10) {
    return arcPoints(c, r, from, to, steps);
}

// The arrows' and return buttons' plate: its rim where the icon box's edge was.
constexpr Rect kIconPlate{0.5, 0.5, kAnimalIconWidth - 1, kAnimalIconHeight - 1};

} // namespace

// Changes only the text shown. Pictures are still looked up by the name as given, so callers must
// not pass this result to animalPicture.
std::string animalDisplayName(std::string_view animal) {
    if (animal == "WoodPecker") return "Woodpecker";
    return std::string(animal);
}

Drawing animalsIntro() {
    Drawing d;
    landscape(d);
    title(d, 110, 64);
    constexpr std::string_view parade[] = {"Duck", "Elephant", "Monkey", "Sheep", "Owl"};
    // Five boxes 120 wide, 135 apart, stand at x = 70, 205, 340, 475 and 610; the last ends at
    // 730, leaving 70 free on either side.
    double x = 70;
    for (std::string_view a : parade) {
        const Drawing p = animalPicture(a, {x, 250, 120, 120});
        d.insert(d.end(), p.begin(), p.end());
        x += 135;
    }
    return d;
}

Drawing animalsPage(int page) {
    Drawing d;
    landscape(d);
    title(d, 6, 32);
    // Pages count from 1. The dots span x = 372 to 428, centred on 400; a page other than 1 or 2
    // leaves both white.
    for (int i = 1; i <= 2; ++i) {
        const Color c = i == page ? kTitle : Color{255, 255, 255, 255};
        d.push_back(draw::ellipse({372.0 + (i - 1) * 40, 425, 16, 16}, c, kWarmInk, 1.5));
    }
    return d;
}

Drawing animalsSection() {
    Drawing d;
    landscape(d);
    return d;
}

Drawing animalSectionCard(std::string_view animal) {
    const Rect pic = kAnimalSectionPicture;
    Drawing d{draw::roundRect({0, 0, kAnimalSectionCardWidth, kAnimalSectionCardHeight}, 30, kPaper, kRim, 5)};
    const Drawing p = animalPicture(animal, pic);
    // An animal without a picture adds nothing here, and the card still carries its name.
    d.insert(d.end(), p.begin(), p.end());
    d.push_back(draw::text({pic.x, pic.bottom() + 8, pic.w, 56}, animalDisplayName(animal), 44, kWarmInk));
    return d;
}

Drawing animalCard(std::string_view animal) {
    Drawing d{draw::roundRect({0, 0, kAnimalCardWidth, kAnimalCardHeight}, 14, kPaper)};
    // The 116-unit square ends at y = 122, clear of the name's box, which runs from 126 to 156 on
    // a card 160 high.
    const Drawing p = animalPicture(animal, {7, 6, kAnimalCardWidth - 14, kAnimalCardWidth - 14});
    d.insert(d.end(), p.begin(), p.end());
    // The name keeps clear of the rim: a long one is written smaller.
    d.push_back(draw::text({8, kAnimalCardWidth - 4, kAnimalCardWidth - 16, 30}, animalDisplayName(animal), 19, kWarmInk));
    return d;
}

Drawing animalCardRim() {
    // Same box and corner radius as animalCard, so the rim fits its edge. Dropping the fill leaves
    // just the stroke; with it, the rim would hide the card beneath.
    Primitive rim = draw::roundRect({0, 0, kAnimalCardWidth, kAnimalCardHeight}, 14, kPaper, kRim, 4);
    rim.fill.reset();
    return {rim};
}

Drawing animalsForwardArrow() { return control(Act::Next, kIconPlate); }

Drawing animalsBackArrow() { return control(Act::Back, kIconPlate); }

Drawing animalsPageButton(int page) {
    return control({.act = Act::Choose, .plate = kIconPlate, .mark = std::to_string(page)});
}

Drawing animalsReplayButton() {
    constexpr double s = kAnimalReplaySize;
    Drawing d{draw::ellipse({0, 0, s, s}, {60, 130, 225, 255}, kWarmInk, 3)};
    d.push_back(draw::rect({26, 46, 16, 28}, kWhite));
    d.push_back(draw::polygon({{42, 46}, {62, 28}, {62, 92}, {42, 74}}, kWhite));
    const double q = std::numbers::pi / 4;
    // Waves share the centre (64, 60) and open to the right. The widest reaches x = 104 on the
    // 120-wide disc and spans 36 degrees either way instead of 45.
    d.push_back(draw::line(arc({64, 60}, 14, -q, q), kWhite, 5));
    d.push_back(draw::line(arc({64, 60}, 27, -q, q), kWhite, 5));
    d.push_back(draw::line(arc({64, 60}, 40, -q * 0.8, q * 0.8), kWhite, 5));
    return d;
}

} // namespace qv::art
