#include "cards/drawings/screens.h"

#include "assets/drawing_kit/controls.h"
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
// A wrong pair is met with a calm, thinking face in a soft lilac: "try again", never a scolding.
constexpr Color kThinking{215, 200, 240, 255};
constexpr Color kThinkingRim{170, 150, 215, 255};
constexpr Color kThinkingInk{95, 70, 150, 255};
constexpr Color kSoftRed{220, 70, 70, 255};
constexpr Color kGold{250, 200, 40, 255};

std::vector<Point> arc(Point c, double r, double from, double to, int steps = 12) {
    return arcPoints(c, r, from, to, steps);
}

enum class Mood { Waiting, Happy, Thinking };

// A round face centred at (cx, cy).
Drawing face(double cx, double cy, Mood mood) {
    constexpr double r = 58;
    constexpr double pi = std::numbers::pi;
    Drawing d{draw::ellipse({cx - r, cy - r, 2 * r, 2 * r}, mood == Mood::Thinking ? kThinking : kSun, kBrownInk, 3)};
    // Thinking, the eyes look up to one side.
    const double look = mood == Mood::Thinking ? 6 : 0;
    d.push_back(draw::ellipse({cx - 26 + look, cy - 22 - look, 14, 18}, kBrownInk));
    d.push_back(draw::ellipse({cx + 12 + look, cy - 22 - look, 14, 18}, kBrownInk));
    switch (mood) {
    case Mood::Waiting: d.push_back(draw::line(arc({cx, cy + 6}, 24, 0.2 * pi, 0.8 * pi), kBrownInk, 4)); break;
    case Mood::Happy:
        d.push_back(draw::polygon(arc({cx, cy + 8}, 32, 0, pi), kSoftRed));
        d.push_back(draw::line(arc({cx, cy + 8}, 32, 0, pi), kBrownInk, 3));
        d.push_back(draw::line({{cx - 32, cy + 8}, {cx + 32, cy + 8}}, kBrownInk, 3));
        break;
    case Mood::Thinking:
        // A small sideways mouth, one brow raised, and a finger at the chin.
        d.push_back(draw::line({{cx - 14, cy + 24}, {cx + 2, cy + 22}, {cx + 16, cy + 18}}, kBrownInk, 4));
        d.push_back(draw::line(arc({cx + 25, cy - 30}, 12, 1.15 * pi, 1.85 * pi, 8), kBrownInk, 3));
        d.push_back(draw::ellipse({cx - 42, cy + 28, 22, 26}, kThinking, kBrownInk, 3));
        d.push_back(draw::line({{cx - 30, cy + 30}, {cx - 22, cy + 14}}, kBrownInk, 3));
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
        // Not a pair: the face sways as it thinks, with three thought bubbles rising: try again.
        const double sway = (frame - 41) % 6 < 3 ? -5 : 5;
        Drawing d = panel(kThinkingRim);
        art::append(d, face(cx + sway, 82, Mood::Thinking));
        d.push_back(draw::ellipse({56, 206, 14, 14}, kThinking, kThinkingRim, 3));
        d.push_back(draw::ellipse({76, 186, 20, 20}, kThinking, kThinkingRim, 3));
        d.push_back(draw::ellipse({98, 150, 40, 40}, kThinking, kThinkingRim, 3));
        d.push_back(draw::text({98, 152, 40, 36}, "?", 26, kThinkingInk));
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
    // Confetti falling either side of the star: tilted slips, dots and curled streamers, scattered
    // by a fixed sequence so that the screen looks the same each time.
    constexpr Color kConfetti[] = {{230, 70, 70, 255}, {70, 130, 220, 255}, {90, 180, 90, 255},
                                   {150, 100, 210, 255}, {250, 170, 30, 255}, {215, 70, 140, 255}};
    auto scatter = [](int i, double salt) {
        const double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
        return v - std::floor(v);
    };
    for (int i = 0; i < 30; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? 214 + 100 * scatter(i, 1) : 540 + 100 * scatter(i, 1);
        const double y = 34 + 196 * scatter(i, 2);
        const Color c = kConfetti[i % std::size(kConfetti)];
        const double a = 2 * std::numbers::pi * scatter(i, 3), ca = std::cos(a), sa = std::sin(a);
        auto at = [&](double u, double v) { return Point{x + u * ca - v * sa, y + u * sa + v * ca}; };
        switch (i / 2 % 5) {
        case 3: d.push_back(draw::ellipse({x - 5, y - 5, 10, 10}, c)); break;
        case 4: d.push_back(draw::line({at(-10, -3), at(-4, 3), at(2, -3), at(8, 3)}, c, 3)); break;
        default: d.push_back(draw::polygon({at(-7, -4), at(7, -4), at(7, 4), at(-7, 4)}, c)); break;
        }
    }
    d.push_back(draw::text({214, 250, 420, 40}, "Well done!", 34, kBrownInk));
    return d;
}

Drawing playAgainButton() {
    // Its rim reaches as far out as the button always has.
    constexpr double out = 1.5;
    return control({.act = Act::Replay, .plate = {-out, -out, kPlayAgainSize + 2 * out, kPlayAgainSize + 2 * out}, .round = true});
}

} // namespace qv::art
