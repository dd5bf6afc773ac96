#include "letters/drawings/screens.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"
#include "letters/drawings/pictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qv::art {

namespace {

using namespace qv::draw;
using art::append;
using art::fitted;

constexpr Color kGridPaper{255, 243, 205, 255};
constexpr Color kPairPaper{215, 235, 255, 255};
constexpr Color kSectionPaper{235, 245, 225, 255};
// Every colour here carries white words, or is a word on white: deep enough for either.
constexpr Color kMarkColour{215, 100, 0, 255};
constexpr Color kHeadingLine{240, 170, 90, 255};
constexpr std::array<Color, 6> kButtonColours{{
    {230, 80, 80, 255}, {225, 110, 10, 255}, {50, 150, 60, 255},
    {70, 130, 220, 255}, {150, 100, 210, 255}, {225, 95, 160, 255},
}};

Color buttonColour(int slot) { return kButtonColours[static_cast<std::size_t>(slot) % kButtonColours.size()]; }

Primitive outline(Rect r, double radius, Color c, double width) {
    Primitive p = roundRect(r, radius, c, c, width);
    p.fill.reset();
    return p;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return out;
}

Drawing paper(Color c) { return {rect({0, 0, 800, 480}, c)}; }

} // namespace

Drawing letterGridScreen(int frame) {
    Drawing d = paper(kGridPaper);
    // The heading settles into place, its words on the paper all the way.
    const double y = 6 - (5 - std::clamp(frame, 1, 5)) * 3.0;
    // A heading, not a button: words on the paper with a soft stroke under them.
    d.push_back(text({250, y, 300, 46}, "Aa  Bb  Cc", 32, kInk));
    d.push_back(line({{330, y + 44}, {470, y + 44}}, kHeadingLine, 4));
    return d;
}

Drawing letterPairScreen() {
    Drawing d = paper(kPairPaper);
    d.push_back(text({250, 14, 300, 52}, "ch  sh  th", 34, kInk));
    d.push_back(line({{330, 64}, {470, 64}}, kHeadingLine, 4));
    return d;
}

Drawing letterSectionScreen() { return paper(kSectionPaper); }

Drawing letterButton(char letter, int slot) {
    const std::string caps(1, letter);
    const std::string small(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    return {
        roundRect(kLetterButtonBox, 16, buttonColour(slot), kInk, 3),
        // One size for every key, the widest pairs ("Mm", "Ww") fitting too.
        text({5, 4, 82, 64}, caps + small, 40, kWhite),
    };
}

Drawing letterPairButton(std::string_view pair, int slot) {
    return {
        roundRect(kPairButtonBox, 18, buttonColour(slot), kInk, 3),
        text({8, 6, 88, 68}, lower(pair), 46, kWhite),
    };
}

Drawing lettersPairsButton() { return control({.act = Act::Next, .plate = kLettersNavButtonBox, .mark = "sh"}); }

Drawing lettersGridButton() { return control({.act = Act::Choose, .plate = kLettersNavButtonBox, .mark = "Aa"}); }

// Hear it again: an arrow curling round, anticlockwise to step back to the part before, clockwise to
// go on to the next; the two are mirror images of the kit's replay arrow.
Drawing letterLeftArrow() { return control({.act = Act::Replay, .plate = kLetterArrowBox, .mirrored = true}); }

Drawing letterRightArrow() { return control(Act::Replay, kLetterArrowBox); }

Drawing letterPage(char letter, std::string_view word, PageMark mark) {
    const Rect letterBox{60, 60, 320, 240};
    const Rect pictureBox{440, 40, 280, 260};
    const Rect wordBox{400, 300, 360, 64};
    const std::string caps(1, letter);
    const std::string small(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));

    Drawing d{roundRect({30, 20, 740, 360}, 30, kWhite, kInk, 3)};
    d.push_back(text(letterBox, caps + small, 180, buttonColour(letter - 'A')));
    append(d, fitted(letterPicture(letter), pictureBox));
    d.push_back(text(wordBox, std::string(word), 52, kInk));

    // The replay frames ring what they have just said.
    switch (mark) {
    case PageMark::Name: d.push_back(outline({50, 50, 340, 260}, 30, kMarkColour, 6)); break;
    case PageMark::Sound: d.push_back(text({60, 304, 320, 64}, "/" + small + "/", 48, kMarkColour)); break;
    case PageMark::Word: d.push_back(outline({400, 30, 360, 340}, 30, kMarkColour, 6)); break;
    case PageMark::None: break;
    }
    return d;
}

} // namespace qv::art
