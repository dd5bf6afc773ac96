#include "spelling/drawings/review.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <string>

namespace qv::art {

using namespace qv::draw;

namespace {

constexpr Color kReviewSky{215, 235, 250, 255};
constexpr Color kCurtain{120, 90, 200, 255};
constexpr Color kCubeColours[] = {kBlue, kOrange, kGreen, kRed, kPurple};

void backdrop(Drawing& d) {
    d.push_back(rect({0, 0, 800, 480}, kReviewSky));
    d.push_back(ellipse({-80, 400, 480, 160}, kGrass));
    d.push_back(ellipse({420, 410, 500, 150}, {110, 188, 100, 255}));
}

// A curtain over the part of the card from `left` to `right` (0 to 1 of its width).
Drawing curtain(double left, double right) {
    const Rect c = kReviewCard;
    const double x0 = c.x + c.w * std::clamp(left, 0.0, 1.0);
    const double x1 = c.x + c.w * std::clamp(right, 0.0, 1.0);
    if (x1 - x0 < 1) return {};
    Drawing d{rect({x0, c.y, x1 - x0, c.h}, kCurtain)};
    for (double x = x0 + 24; x < x1; x += 48)
        d.push_back(line({{x, c.y + 6}, {x, c.bottom() - 6}}, {150, 120, 225, 255}, 4));
    return d;
}

} // namespace

Drawing reviewEntrance(int frame) {
    Drawing d;
    backdrop(d);
    append(d, curtain(0, 1));
    // The book of the gate, coming in larger each frame.
    const double s = 30.0 + frame * 12;
    d.push_back(roundRect({400 - s, 226 - s / 2, 2 * s, s}, 8, kPaper, kInk, 2));
    d.push_back(line({{400, 226 - s / 2}, {400, 226 + s / 2}}, kInk, 2));
    return d;
}

Drawing reviewWord(std::string_view word, int level, int place, int count) {
    Drawing d;
    backdrop(d);
    d.push_back(roundRect(kReviewCard, 24, kWhite, kInk, 3));
    const double n = static_cast<double>(word.size());
    const double size = std::min(96.0, (kReviewCard.w - 60) / n - 10);
    const double width = n * size + (n - 1) * 10;
    double x = kReviewCard.x + (kReviewCard.w - width) / 2;
    const double y = kReviewCard.y + (kReviewCard.h - size) / 2;
    for (std::size_t i = 0; i < word.size(); ++i, x += size + 10) {
        d.push_back(roundRect({x, y, size, size}, size / 6, kCubeColours[i % 5], kInk, 3));
        d.push_back(text({x, y, size, size}, std::string(1, word[i]), size * 0.7, kWhite));
    }
    // The level's number and one dot per word of its list, this one larger.
    d.push_back(roundRect({330, 18, 140, 44}, 20, kWhite, kInk, 2));
    d.push_back(text({330, 18, 140, 44}, std::to_string(level), 30, kBlue));
    const double pitch = 22;
    const double x0 = 400 - (count - 1) * pitch / 2;
    for (int k = 1; k <= count; ++k) {
        const double r = k == place ? 8 : 5;
        d.push_back(ellipse({x0 + (k - 1) * pitch - r, 76 - r, 2 * r, 2 * r}, k <= place ? kSun : kWhite, kInk, 1.5));
    }
    return d;
}

Drawing reviewCurtain(int frame) {
    if (frame <= 9) return curtain(frame / 9.0, 1);             // opens to the right
    if (frame == 10) return {};
    if (frame <= 21) return curtain(1 - (frame - 10) / 11.0, 1); // closes from the right
    return curtain(0, (frame - 21) / 12.0);                       // closes from the left
}

Drawing reviewArrow(bool next) {
    return control(next ? Act::Next : Act::Back, {0, 0, kReviewArrowWidth, kReviewArrowHeight});
}

constexpr Color kListInk{120, 120, 140, 255};

Drawing skipBar(int frame) {
    const double rise = std::max(0, 10 - frame) * 8.0;
    return {roundRect({0, rise, kSkipBarWidth, kSkipBarHeight}, 22, kWhite, kInk, 2),
            // The lists, as a flat sign between the arrows (three lines of a list, no tiles that look like
            // a button): a label, not a control.
            ellipse({124, rise + 15, 8, 8}, kListInk), line({{138, rise + 19}, {176, rise + 19}}, kListInk, 4),
            ellipse({124, rise + 29, 8, 8}, kListInk), line({{138, rise + 33}, {170, rise + 33}}, kListInk, 4),
            ellipse({124, rise + 43, 8, 8}, kListInk), line({{138, rise + 47}, {174, rise + 47}}, kListInk, 4)};
}

Drawing skipArrow(bool forward, bool active) {
    // Its rim where the box's edge always was; grey while there is no list that way.
    return control({.act = forward ? Act::Next : Act::Back,
                    .plate = {0.5, 0.5, kSkipArrowWidth - 1, kSkipArrowHeight - 1},
                    .idle = !active});
}

} // namespace qv::art
