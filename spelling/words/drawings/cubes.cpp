/*
 * Builds each drawing as a list of primitives laid down back to front, so a later shape covers an
 * earlier one. A cube takes its colour from its kind and gains a ring while it speaks. The shelf's
 * slots come from the same header formulas that place the cubes, so the two line up.
 */
#include "spelling/words/drawings/cubes.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <string>

namespace qv::art {

namespace {

using namespace qv::draw;

constexpr Color kVowel = art::kRed;
constexpr Color kConsonant = art::kBlue;
constexpr Color kPair = art::kPurple;
constexpr Color kRing = art::kSun;
constexpr Color kShelf{205, 160, 110, 255};
constexpr Color kSlot{255, 255, 255, 150};
constexpr Color kSlotEdge{190, 190, 205, 255};
constexpr double kRadius = 18;
constexpr double kRingWidth = 8;

bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

std::string lower(std::string_view kind) {
    std::string out(kind);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

Drawing letterCube(std::string_view kind, bool speaking) {
    const int letters = static_cast<int>(kind.size());
    const Rect box{0, 0, cubeWidth(letters), kCubeSize};
    // The kind must not be empty, since front() is read when there is no pair. Only capitals count
    // as vowels, so the test uses the kind as given, not its lower() form.
    const Color fill = letters > 1 ? kPair : (isVowel(kind.front()) ? kVowel : kConsonant);
    Drawing d{roundRect(box, kRadius, fill, art::kInk, 3)};
    // A lighter top face, so the square reads as a cube (faint, so the letter still stands out on it).
    d.push_back(roundRect({6, 6, box.w - 12, 18}, 9, Color{255, 255, 255, 28}));
    d.push_back(text({0, 4, box.w, kCubeSize - 8}, lower(kind), 66, art::kWhite));
    if (speaking) {
        // Drawn inside the cube's box, so its bounds stay the same on every frame.
        Primitive ring = roundRect({kRingWidth / 2, kRingWidth / 2, box.w - kRingWidth, box.h - kRingWidth},
                                   kRadius - 4, kRing, kRing, kRingWidth);
        // The ring goes on last, so a fill would hide the letters.
        ring.fill.reset();
        d.push_back(ring);
    }
    return d;
}

Drawing wordShelf(int letters) {
    const Rect word = wordBox(letters);
    Drawing d{roundRect({word.x - 20, kCubeSize - 6, word.w + 40, 22}, 8, kShelf, art::kInk, 2)};
    // For three letters the slots start at -156, -48 and 60.
    for (int place = 1; place <= letters; ++place) {
        d.push_back(roundRect({cubeLeft(letters, place), 0, kCubeSize, kCubeSize}, kRadius, kSlot, kSlotEdge, 3));
    }
    return d;
}

} // namespace qv::art
