#pragma once
// The pictures of the advert area on the main menu: its entrance, its waiting frame, the frame around
// a banner's web view, and the no-connection picture.

#include "engine/drawing.h"

namespace qv::art {

// Where the banners' web view sits on the stage.
inline constexpr Rect kAdvertRect{318, 398, 480, 80};

// The area's frames 1 to 15: the panel slides in (1 to 4), waits (5), then frames the banners.
Drawing advertArea(int frame);
// A banner's frame around the web view; the view itself covers the inside.
Drawing advertBanner(bool productPage);
// The no-connection picture's frames from 6 on: a small grey cloud that grows in over the waiting
// dots and rests there.
inline constexpr int kNoInternetFrames = 18;
Drawing noInternet(int frame);

} // namespace qv::art
