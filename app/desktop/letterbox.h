#pragma once
// Fitting the stage into a window: the largest rectangle of the stage's shape, centred, with bars on
// the two other sides; and the way back from window points to stage points.

#include "engine/drawing.h"

namespace qv {

struct Size {
    int w = 0;
    int h = 0;
};

class Letterbox {
public:
    Letterbox() = default;
    // The stage (stageW x stageH) scaled evenly to fit a window of `window` pixels.
    Letterbox(Size window, double stageW, double stageH);

    // Where the stage lands, in window pixels (whole pixels, so no column is lost or stretched).
    int x() const { return x_; }
    int y() const { return y_; }
    int w() const { return w_; }
    int h() const { return h_; }
    // A window point in stage coordinates (outside the stage when it falls on a bar).
    Point toStage(Point window) const;

private:
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    double stageW_ = 1, stageH_ = 1;
};

// The window to open: the stage's own size when it fits in `usable`, else the largest size of the
// stage's shape that does.
Size initialWindowSize(Size usable, double stageW, double stageH);

} // namespace qv
