/*
 * Builds each advert picture afresh from its arguments, placed relative to kAdvertRect and keeping
 * no state between calls.
 */
#include "shell/drawings/advert.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>

namespace qv::art {

using namespace qv::draw;

Drawing advertArea(int frame) {
    // Slides in from the right: frame 1 is offset by 480, frame 4 by 120, frame 5 by nothing.
    const double slide = frame < 5 ? (5 - frame) * 120.0 : 0;
    Drawing d{roundRect(kAdvertRect.translated(slide, 0), 10, kWhite, kInk, 2)};
    if (frame == 5) {
        // Waiting for the site: three dots.
        for (int i = 0; i < 3; ++i)
            d.push_back(ellipse({kAdvertRect.x + 210 + i * 24, kAdvertRect.y + 32, 14, 14}, kGrey));
    }
    return d;
}

Drawing advertBanner(bool productPage) {
    const Rect r = kAdvertRect;
    return {line({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, {r.x, r.y}},
                 productPage ? kBlue : kGreen, 3)};
}

Drawing noInternet(int frame) {
    // Calm, not an alarm: a small soft cloud grows over the waiting dots and rests there.
    const double grow = std::clamp((frame - 6) / 6.0, 0.0, 1.0);
    // The scale runs from 0.35 at frame 6 through 0.525 at frame 9 to 0.7 at frame 12, then holds.
    const double s = 0.35 + 0.35 * grow;
    // The centre of the middle waiting dot: 210 + 24 + 7 = 241.
    const double cx = kAdvertRect.x + 241;
    const double cy = kAdvertRect.y + 36;
    auto box = [&](double x, double y, double w, double h) {
        return Rect{cx + x * s, cy + y * s, w * s, h * s};
    };
    constexpr Color kCloud{200, 205, 215, 255};
    Drawing d{
        ellipse(box(-60, -10, 60, 40), kCloud),
        ellipse(box(-30, -32, 60, 56), kCloud),
        ellipse(box(0, -12, 64, 42), kCloud),
    };
    return d;
}

} // namespace qv::art
