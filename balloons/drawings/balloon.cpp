/*
 * Builds the parts of a balloon as lists of shapes, all placed from the one body rectangle: the
 * string hangs from its bottom edge, the shreds and the pop sit around its centre, here (28, 35).
 * Moving or resizing that rectangle shifts them along, but their own offsets and sizes are fixed.
 */
#include "balloons/drawings/balloon.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qv::art {

namespace {

using namespace draw;

constexpr std::array<Color, kBalloonColours> kColours{art::kRed,    art::kBlue, art::kYellow,
                                                     art::kGreen, art::kPurple, art::kOrange};
constexpr Color kStringInk{90, 90, 100, 255};
constexpr Color kPopInk{255, 200, 60, 255};
constexpr Color kPopWord{190, 30, 40, 255};

constexpr double cx() { return kBalloonBody.x + kBalloonBody.w / 2; }
constexpr double cy() { return kBalloonBody.y + kBalloonBody.h / 2; }

} // namespace

Drawing balloonBody(int colour) {
    // Wraps the colour into the table: 1 gives index 0, 6 gives 5 and 7 gives 0 again. Adding the
    // count first makes 0 give 5, not a negative index.
    const Color c = kColours[static_cast<std::size_t>((colour - 1 + kBalloonColours) % kBalloonColours)];
    const Rect b = kBalloonBody;
    return {
        ellipse(b, c, art::kInk, 2),
        ellipse({b.x + 12, b.y + 10, 12, 18}, {255, 255, 255, 170}),
    };
}

Drawing balloonString() {
    const double x = cx(), y = kBalloonBody.bottom();
    return {
        polygon({{x - 5, y + 5}, {x + 5, y + 5}, {x, y - 1}}, kStringInk),
        line({{x, y + 5}, {x - 6, y + 18}, {x + 5, y + 32}, {x - 3, y + 46}}, kStringInk, 2),
    };
}

Drawing balloonShreds() {
    const double x = cx(), y = cy();
    return {
        polygon({{x - 20, y - 6}, {x - 12, y - 10}, {x - 14, y}}, art::kGrey),
        polygon({{x + 14, y - 12}, {x + 22, y - 6}, {x + 12, y - 2}}, art::kGrey),
        polygon({{x - 4, y + 12}, {x + 6, y + 14}, {x, y + 22}}, art::kGrey),
    };
}

Drawing balloonPop(int frame) {
    if (frame > 12) return {};
    // Grows from 0.65 on frame 1 to 1.1 on frame 4 and then holds, so outer goes from 26 to 44.
    const double grow = frame <= 4 ? 0.5 + 0.15 * frame : 1.1;
    const double outer = 40 * grow, inner = 18 * grow;
    Drawing d{polygon(art::starPoints(cx(), cy(), outer, inner, 8), kPopInk)};
    if (frame >= 3) d.push_back(text({cx() - 40, cy() - 16, 80, 32}, "POP!", 24, kPopWord));
    return d;
}

} // namespace qv::art
