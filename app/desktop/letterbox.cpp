/*
 * Scales by the tighter of the two directions and centres the result: an 800x600 stage in a
 * 1000x600 window keeps scale 1 and gets x = 100, so window point (500, 300) maps back to (400,
 * 300).
 */
#include "app/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The largest size of the stage's shape inside `box`, rounded to whole pixels.
Size fitted(Size box, double stageW, double stageH) {
    const double scale = std::min(box.w / stageW, box.h / stageH);
    return {std::max(0, static_cast<int>(std::lround(stageW * scale))),
            std::max(0, static_cast<int>(std::lround(stageH * scale)))};
}

} // namespace

Letterbox::Letterbox(Size window, double stageW, double stageH) : stageW_(stageW), stageH_(stageH) {
    const Size fit = fitted(window, stageW, stageH);
    w_ = std::min(fit.w, window.w);
    h_ = std::min(fit.h, window.h);
    x_ = (window.w - w_) / 2;
    y_ = (window.h - h_) / 2;
}

Point Letterbox::toStage(Point window) const {
    // With nothing visible there is no scale to divide by; (-1, -1) lies off the stage.
    if (w_ <= 0 || h_ <= 0) return {-1, -1};
    return {(window.x - x_) * stageW_ / w_, (window.y - y_) * stageH_ / h_};
}

Size initialWindowSize(Size usable, double stageW, double stageH) {
    if (usable.w >= stageW && usable.h >= stageH)
        return {static_cast<int>(stageW), static_cast<int>(stageH)};
    const Size fit = fitted(usable, stageW, stageH);
    return {std::min(fit.w, usable.w), std::min(fit.h, usable.h)};
}

} // namespace qv
