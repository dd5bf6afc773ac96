/*
 * Composes the menu and level-choice pictures from simple shapes and text. The page slide takes
 * its positions from tilePosition, as the real level buttons do, so the moving blank tiles line up
 * with a resting page. Tiles, arrows and the gate are drawn from (0, 0) for the caller to place,
 * while the other pictures hold stage coordinates and belong at the origin.
 */
#include "spelling/drawings/menu.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <string>

namespace qv::art {

using namespace qv::draw;

namespace {

constexpr Color kMenuSky{176, 222, 250, 255};
constexpr Color kLockedTile{205, 205, 212, 255};
constexpr Color kLockedInk{95, 95, 110, 255};
constexpr Color kTileColours[] = {kBlue, kOrange, kGreen, kPurple, kRed, kPink};

// Levels count from 1, and the 6 is the length of the colour array: levels 1 and 7 are both blue.
// Level 0 would index before the array.
Color tileColour(int level) { return kTileColours[(level - 1) % 6]; }

// Letter cubes spelling a word, each `size` wide, from (x, y).
void cubeWord(Drawing& d, double x, double y, double size, const std::string& word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const double cx = x + static_cast<double>(i) * (size + 6);
        d.push_back(roundRect({cx, y, size, size}, size / 6, kTileColours[i % 6], kInk, 2));
        d.push_back(text({cx, y, size, size}, std::string(1, word[i]), size * 0.7, kWhite));
    }
}

void tileSilhouettes(Drawing& d, int levels, double dx) {
    for (int s = 0; s < levels; ++s) {
        const Point p = tilePosition(s, levels);
        const double x = p.x + dx;
        if (x + kLevelTileSize < 0 || x > 800) continue;
        d.push_back(roundRect({x, p.y, kLevelTileSize, kLevelTileSize}, 14, kWhite, kGrey, 2));
    }
}

} // namespace

Drawing spellingMenuBackground() {
    Drawing d{rect({0, 0, 800, 480}, kMenuSky), ellipse({-100, 380, 520, 200}, kGrass),
              ellipse({360, 392, 560, 200}, {110, 188, 100, 255})};
    // The x centres the title: eight cubes of 40 and seven gaps of 6 make 362, so it starts at
    // 219. Another title or cube size needs new numbers here.
    cubeWord(d, 400 - (8 * 40 + 7 * 6) / 2.0, 14, 40, "SPELLING");
    return d;
}

Drawing levelChoicePage(int page, int firstLevel, int lastLevel) {
    Drawing d;
    d.push_back(text({0, 62, 800, 34}, std::to_string(firstLevel) + " - " + std::to_string(lastLevel), 26, kInk));
    for (int i = 1; i <= 3; ++i) {
        const Color c = i == page ? kBlue : kWhite;
        // The dots are centred on x = 346, 376 and 406; a page outside 1 to 3 fills none of them.
        d.push_back(ellipse({376.0 + (i - 2) * 30 - 7, 372, 14, 14}, c, kInk, 1.5));
    }
    return d;
}

Drawing levelChoiceSlide(int fromLevels, int toLevels, bool forward, int step) {
    const double shift = 800.0 * step / 10;
    Drawing d;
    // The two pages stay exactly 800 apart and move as one strip: at step 5 going forward the old
    // page is shifted by -400 and the new one by 400. Step 10 would put the new page at rest.
    tileSilhouettes(d, fromLevels, forward ? -shift : shift);
    tileSilhouettes(d, toLevels, forward ? 800 - shift : shift - 800);
    return d;
}

Drawing levelTile(int level, bool open) {
    const Rect box{0, 0, kLevelTileSize, kLevelTileSize};
    const std::string number = std::to_string(level);
    if (open) {
        return {roundRect(box, 14, tileColour(level), kInk, 3), text(box, number, 36, kWhite)};
    }
    // Grey, the number faint, a padlock in front.
    return {roundRect(box, 14, kLockedTile, kLockedInk, 3),
            text({0, 2, kLevelTileSize, 28}, number, 22, kLockedInk),  // clear of the padlock
            line({{30, 52}, {30, 42}, {34, 36}, {42, 36}, {46, 42}, {46, 52}}, kInk, 4),
            roundRect({24, 50, 28, 20}, 4, kSun, kInk, 2),
            ellipse({35, 55, 6, 6}, kInk)};
}

Drawing levelTileRim() {
    Primitive rim = roundRect({0, 0, kLevelTileSize, kLevelTileSize}, 14, kWhite, kInk, 1);
    // With the fill taken off only the outline is left, so the rim cannot hide the tile and number
    // it is laid over.
    rim.fill.reset();
    return {rim};
}

Drawing pageArrow(bool right) {
    return control(right ? Act::Next : Act::Back, {0, 0, kPageArrowWidth, kPageArrowHeight});
}

// The letters get what the eye leaves free: the eye ends at x = 132, the text box starts at 136
// and is 86 wide, which keeps 8 clear at the right edge.
Drawing reviewGate() {
    const double w = kGateWidth, h = kGateHeight;
    return {
        roundRect({0, 0, w, h}, 18, kWhite, kBlue, 4),
        // An open book.
        polygon({{16, 16}, {46, 22}, {46, 58}, {16, 52}}, kPaper),
        polygon({{76, 16}, {46, 22}, {46, 58}, {76, 52}}, kPaper),
        line({{16, 16}, {46, 22}, {76, 16}, {76, 52}, {46, 58}, {16, 52}, {16, 16}}, kInk, 2),
        line({{46, 22}, {46, 58}}, kInk, 2),
        // An eye looking at it.
        ellipse({92, 22, 40, 28}, kWhite, kInk, 2),
        ellipse({104, 28, 16, 16}, kBlue),
        ellipse({109, 33, 6, 6}, kInk),
        text({136, 14, w - 144, h - 28}, "a b c", 26, kBlue),
    };
}

Drawing menuCubes() {
    Drawing d;
    cubeWord(d, 654, 418, 26, "abc");
    return d;
}

Drawing menuPencil() {
    // The brown and pink pieces reuse the end corners of the yellow body, so the three meet
    // without a gap and must be moved together.
    return {polygon({{560, 452}, {632, 424}, {638, 438}, {566, 466}}, kYellow),
            polygon({{560, 452}, {566, 466}, {548, 466}}, kBrown),
            polygon({{632, 424}, {644, 420}, {650, 434}, {638, 438}}, kPink)};
}

} // namespace qv::art
