/*
 * Builds the button faces, two button animations and the overlay of a level board, each as a new
 * Drawing made only from its arguments. controlFace picks a face: some come straight from the
 * drawing kit's control, the others are shapes laid on the plate that base makes. The two
 * animations clamp the progress they work out from the frame number, so a frame outside their
 * range gives the first or last picture.
 */
#include "spelling/drawings/controls.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace qv::art {

using namespace qv::draw;

namespace {

constexpr double kW = kControlWidth;
constexpr double kH = kControlHeight;

// The plate goes in first because shapes added later are painted over it.
Drawing base(Color fill) { return {roundRect({0, 0, kW, kH}, 18, fill, kInk, 3)}; }

std::vector<Point> arc(Point c, double r, double from, double to, int steps = 14) {
    return arcPoints(c, r, from, to, steps);
}

Drawing speaker() {
    Drawing d = base(kSun);
    d.push_back(polygon({{16, 28}, {28, 28}, {42, 14}, {42, 58}, {28, 44}, {16, 44}}, kInk));
    d.push_back(line(arc({42, 36}, 12, -0.9, 0.9), kInk, 3));
    d.push_back(line(arc({42, 36}, 22, -0.9, 0.9), kInk, 3));
    return d;
}

Drawing ear() {
    Drawing d = base(kPink);
    d.push_back(ellipse({24, 10, 34, 50}, {250, 205, 175, 255}, kInk, 3));
    d.push_back(line(arc({41, 30}, 9, std::numbers::pi, 2.2 * std::numbers::pi), kInk, 3));
    d.push_back(line({{46, 34}, {40, 44}, {36, 50}}, kInk, 3));
    // Little sound waves coming in.
    d.push_back(line(arc({66, 36}, 8, 2.3, 3.9), kInk, 2));
    d.push_back(line(arc({72, 36}, 14, 2.4, 3.8), kInk, 2));
    return d;
}

} // namespace

Drawing controlFace(Control which) {
    switch (which) {
    case Control::NextWord:
    case Control::NextLevel: return control(Act::Next, {0, 0, kW, kH});
    case Control::FinalLevel: {
        Drawing d = base(kPurple);
        d.push_back(polygon(starPoints(40, 38, 28, 12), kSun));
        return d;
    }
    case Control::HearAgain: return ear();
    case Control::SayWord: return speaker();
    case Control::Replay: return control(Act::Replay, {0, 0, kW, kH});
    case Control::SpellingMenu: return control(Act::Choose, {0, 0, kW, kH});
    }
    return base(kGrey);
}

Drawing replayEntrance(int frame) {
    const double t = std::clamp(frame / 75.0, 0.0, 1.0);
    Drawing d{roundRect({0, 0, kW, kH}, 18, {220, 240, 220, 255}, kGrey, 2)};
    // At t = 0 the arc has no length, so only the plate is drawn. The ring starts at the top and
    // runs clockwise, as y grows downwards: frame 15 gives t = 0.2, a fifth of the circle.
    if (t > 0)
        d.push_back(line(arc({40, 36}, 20, -std::numbers::pi / 2, -std::numbers::pi / 2 + t * 2 * std::numbers::pi, 24),
                         controlColour(Act::Replay), 6));
    return d;
}

Drawing finalOutro(int frame) {
    const double t = std::clamp((frame - 5) / 20.0, 0.0, 1.0);
    Drawing d;
    for (int i = 0; i < 6; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 3;
        // The stars fly outwards from the centre: frame 6 gives t = 0.05 and r = 13, frame 25
        // gives t = 1 and r = 70, beyond the button's own box.
        const double r = 10 + t * 60;
        d.push_back(polygon(starPoints(40 + r * std::cos(a), 36 + r * std::sin(a), 10, 4), kSun));
    }
    return d;
}

Drawing continueFace() {
    // A round next control; its rim reaches as far out as the button always has.
    constexpr double out = 2.5;
    // The plate runs from -2.5 to 162.5 both ways, so it stays centred on the 160 box.
    return control({.act = Act::Next, .plate = {-out, -out, kContinueSize + 2 * out, kContinueSize + 2 * out}, .round = true});
}

Drawing boardOverlay(int level, int block, int blocks) {
    Drawing d{roundRect({300, 12, 200, 44}, 20, kWhite, kInk, 2),
              text({300, 12, 200, 44}, std::to_string(level), 30, kBlue)};
    // One dot a word: done ones filled, the current one larger.
    const double pitch = 22;
    // Centres the row on x = 400: five words give x0 = 356 and dots at 356, 378, 400, 422 and 444.
    const double x0 = 400 - (blocks - 1) * pitch / 2;
    for (int k = 1; k <= blocks; ++k) {
        const double r = k == block ? 8 : 5;
        const Color c = k <= block ? kSun : kWhite;
        d.push_back(ellipse({x0 + (k - 1) * pitch - r, 70 - r, 2 * r, 2 * r}, c, kInk, 1.5));
    }
    return d;
}

} // namespace qv::art
