#include "cards/drawings/cards.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <string>

namespace qv::art {

namespace {

constexpr Color kBackBlue{60, 120, 210, 255};
constexpr Color kBackDot{120, 170, 240, 255};
constexpr Color kStarGold{255, 210, 60, 255};

// Each letter keeps one colour, so a pair looks alike at a glance.
Color letterColor(char letter) {
    // Deep enough to stand out on the card's face.
    constexpr Color kColors[] = {{220, 60, 60, 255},  {215, 100, 0, 255}, {40, 150, 70, 255},
                                 {50, 110, 210, 255}, {150, 80, 200, 255}, {220, 80, 150, 255},
                                 {0, 130, 140, 255}};
    return kColors[static_cast<unsigned>(letter - 'A') % std::size(kColors)];
}

// A card `w` wide and `h` high, centred in the card's box (turning and growing cards).
Rect centred(double w, double h) { return {(kCardWidth - w) / 2, (kCardHeight - h) / 2, w, h}; }

Drawing back(Rect box) {
    Drawing d{draw::roundRect(box, 12 * box.w / kCardWidth, kBackBlue, kWhite, 4)};
    if (box.w >= 60) {
        // A friendly pattern: dots in rows, a smiling star in the middle.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col) {
                const double cx = box.x + box.w * (0.2 + 0.3 * col);
                const double cy = box.y + box.h * (0.14 + 0.24 * row);
                d.push_back(draw::ellipse({cx - 5, cy - 5, 10, 10}, kBackDot));
            }
    }
    const double s = box.w / kCardWidth;
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    std::vector<Point> star = art::starPoints(cx, cy, 30 * box.h / kCardHeight, 14 * box.h / kCardHeight);
    for (Point& p : star) p.x = cx + (p.x - cx) * s;
    d.push_back(draw::polygon(std::move(star), kStarGold));
    if (box.w >= 60) {
        d.push_back(draw::ellipse({cx - 9, cy - 6, 5, 6}, kBrownInk));
        d.push_back(draw::ellipse({cx + 4, cy - 6, 5, 6}, kBrownInk));
        d.push_back(draw::line({{cx - 8, cy + 5}, {cx, cy + 10}, {cx + 8, cy + 5}}, kBrownInk, 2));
    }
    return d;
}

Drawing face(char letter, double w) {
    const Rect box = centred(w, kCardHeight);
    const Color c = letterColor(letter);
    Drawing d{draw::roundRect(box, 12 * w / kCardWidth, kPaper, c, 5)};
    // Seen nearly edge on while it turns, the face is too narrow to show its letter.
    if (w >= kCardWidth / 2)
        d.push_back(draw::text({box.x + 8, 10, box.w - 16, 108}, std::string(1, letter), 88 * w / kCardWidth, c));
    return d;
}

} // namespace

Drawing cardBack() { return back({0, 0, kCardWidth, kCardHeight}); }

Drawing cardFrame(char letter, int frame) {
    // Entrance: the back grows into place.
    if (frame >= 1 && frame <= 4) {
        const double s = 0.4 + 0.15 * frame;
        return back(centred(kCardWidth * s, kCardHeight * s));
    }
    if (frame == 5) return {};
    // Turning over: the back narrows to an edge, then the face widens.
    if (frame >= 6 && frame <= 10) return back(centred(kCardWidth * (1 - 0.18 * (frame - 6)), kCardHeight));
    if (frame >= 11 && frame <= 15) return face(letter, kCardWidth * (0.2 + 0.2 * (frame - 11)));
    if (frame == 16) return face(letter, kCardWidth);
    // Flip back: the face narrows, then the back widens.
    if (frame >= 17 && frame <= 20) return face(letter, kCardWidth * (1 - 0.2 * (frame - 16)));
    if (frame >= 21 && frame <= 24) return back(centred(kCardWidth * (0.2 * (frame - 20)), kCardHeight));
    return cardBack();
}

Drawing cardPop(int frame) {
    if (frame > 4) return {};
    // Little rays on both sides of the card, growing as it starts to turn.
    const double r = 4 + 4 * frame;
    const Color ray{255, 230, 120, 255};
    Drawing d;
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 0 : kCardWidth, y = kCardHeight / 2;
        d.push_back(draw::line({{x, y - 10}, {x + side * r, y - 10 - r}}, ray, 3));
        d.push_back(draw::line({{x, y}, {x + side * r * 1.3, y}}, ray, 3));
        d.push_back(draw::line({{x, y + 10}, {x + side * r, y + 10 + r}}, ray, 3));
    }
    return d;
}

} // namespace qv::art
