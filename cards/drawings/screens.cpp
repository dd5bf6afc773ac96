#include "cards/drawings/screens.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <cmath>
#include <numbers>

namespace qv::art {

namespace {

constexpr Color kWood{170, 110, 60, 255};
constexpr Color kWoodDark{140, 85, 45, 255};
constexpr Color kFelt{60, 150, 90, 255};
constexpr Color kFeltEdge{40, 110, 65, 255};
constexpr Rect kFeltBox{184, 10, 480, 458};
constexpr Color kLeafGreen{80, 180, 90, 255};
constexpr Color kSorry{150, 180, 230, 255};
constexpr Color kSoftRed{220, 70, 70, 255};
constexpr Color kGold{250, 200, 40, 255};

std::vector<Point> arc(Point c, double r, double from, double to, int steps = 12) {
    std::vector<Point> pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

enum class Mood { Waiting, Happy, Sorry };

// A round face centred at (cx, cy).
Drawing face(double cx, double cy, Mood mood) {
    constexpr double r = 58;
    constexpr double pi = std::numbers::pi;
    Drawing d{draw::ellipse({cx - r, cy - r, 2 * r, 2 * r}, mood == Mood::Sorry ? kSorry : kSun, kBrownInk, 3)};
    d.push_back(draw::ellipse({cx - 26, cy - 22, 14, 18}, kBrownInk));
    d.push_back(draw::ellipse({cx + 12, cy - 22, 14, 18}, kBrownInk));
    switch (mood) {
    case Mood::Waiting: d.push_back(draw::line(arc({cx, cy + 6}, 24, 0.2 * pi, 0.8 * pi), kBrownInk, 4)); break;
    case Mood::Happy:
        d.push_back(draw::polygon(arc({cx, cy + 8}, 32, 0, pi), kSoftRed));
        d.push_back(draw::line(arc({cx, cy + 8}, 32, 0, pi), kBrownInk, 3));
        d.push_back(draw::line({{cx - 32, cy + 8}, {cx + 32, cy + 8}}, kBrownInk, 3));
        break;
    case Mood::Sorry:
        d.push_back(draw::line(arc({cx, cy + 40}, 22, 1.2 * pi, 1.8 * pi), kBrownInk, 4));
        d.push_back(draw::ellipse({cx + 22, cy, 9, 14}, {90, 150, 240, 255}));  // a tear
        break;
    }
    return d;
}

Drawing panel(Color rim) { return {draw::roundRect({0, 0, kFeedbackWidth, kFeedbackHeight}, 20, kPaper, rim, 5)}; }

} // namespace

Drawing cardTable() {
    Drawing d{draw::rect({0, 0, 800, 480}, kWood)};
    for (int plank = 1; plank < 6; ++plank)
        d.push_back(draw::line({{0, plank * 80.0}, {800, plank * 80.0}}, kWoodDark, 3));
    d.push_back(draw::roundRect(kFeltBox, 24, kFelt, kFeltEdge, 6));
    return d;
}

Drawing feedbackFrame(int frame) {
    constexpr double cx = kFeedbackWidth / 2;
    if (frame >= 6 && frame <= 40) {
        // Right answer: the face bounces, with a big tick under it.
        const double hop = (frame - 6) % 8 < 4 ? -8 : 0;
        Drawing d = panel(kLeafGreen);
        art::append(d, face(cx, 82 + hop, Mood::Happy));
        d.push_back(draw::line({{40, 190}, {70, 222}, {124, 160}}, kLeafGreen, 16));
        return d;
    }
    if (frame >= 41 && frame <= 75) {
        // Wrong answer: the face sways, with a cross under it.
        const double sway = (frame - 41) % 6 < 3 ? -5 : 5;
        Drawing d = panel(kSoftRed);
        art::append(d, face(cx + sway, 82, Mood::Sorry));
        d.push_back(draw::line({{52, 168}, {108, 224}}, kSoftRed, 14));
        d.push_back(draw::line({{108, 168}, {52, 224}}, kSoftRed, 14));
        return d;
    }
    Drawing d = panel(kSun);
    art::append(d, face(cx, 82, Mood::Waiting));
    return d;
}

Drawing cheerFrame(int frame) {
    // Stars around the happy face; each cheer has its own colour.
    constexpr Color kStars[] = {{255, 120, 160, 255}, {255, 190, 40, 255}, {120, 200, 255, 255},
                                {180, 120, 255, 255}, {120, 220, 120, 255}};
    const Color c = kStars[static_cast<unsigned>(frame - 1) % std::size(kStars)];
    Drawing d;
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        d.push_back(draw::polygon(art::starPoints(80 + 72 * std::cos(a), 82 + 72 * std::sin(a), 14, 6), c));
    }
    return d;
}

Drawing winScreen() {
    // As large as the felt, so no card peeks out from behind it.
    Drawing d{draw::roundRect(kFeltBox, 24, kPaper, kGold, 8)};
    d.push_back(draw::polygon(art::starPoints(424, 150, 96, 44), kGold));
    d.push_back(draw::polygon(art::starPoints(424, 150, 70, 32), {255, 230, 110, 255}));
    d.push_back(draw::ellipse({404, 126, 12, 16}, kBrownInk));
    d.push_back(draw::ellipse({432, 126, 12, 16}, kBrownInk));
    d.push_back(draw::line(arc({424, 156}, 18, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi), kBrownInk, 4));
    // Confetti on either side of the star.
    constexpr Color kConfetti[] = {{230, 70, 70, 255}, {70, 130, 220, 255}, {90, 180, 90, 255}, {150, 100, 210, 255}};
    for (int i = 0; i < 12; ++i) {
        const double x = (i % 2 == 0 ? 244 : 560) + (i * 37) % 50, y = 64 + (i * 29) % 170;
        d.push_back(draw::rect({x, y, 10, 16}, kConfetti[i % 4]));
    }
    d.push_back(draw::text({214, 250, 420, 40}, "Well done!", 34, kBrownInk));
    return d;
}

Drawing playAgainButton() {
    constexpr double s = kPlayAgainSize, c = s / 2;
    constexpr double pi = std::numbers::pi;
    Drawing d{draw::ellipse({0, 0, s, s}, kLeafGreen, kWhite, 6)};
    d.push_back(draw::line(arc({c, c}, 34, -0.35 * pi, 1.35 * pi, 20), kWhite, 12));
    // The arrow head at the end of the arc, pointing along it.
    const Point tip{c + 34 * std::cos(-0.35 * pi), c + 34 * std::sin(-0.35 * pi)};
    d.push_back(draw::polygon({{tip.x - 16, tip.y - 12}, {tip.x + 16, tip.y - 8}, {tip.x + 2, tip.y + 18}}, kWhite));
    return d;
}

} // namespace qv::art
