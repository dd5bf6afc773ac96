/*
 * Builds the crosshair clip and keeps its hit area on all of its frames, moving that child up or
 * down from frame actions, so the crosshair's current frame decides what a shot can touch.
 */
#include "balloons/crosshair.h"

#include "balloons/drawings/screen.h"
#include "balloons/names.h"
#include "engine/clip.h"

#include <string>

namespace qv::balloons {

namespace {

// Captures y by value, so the returned action stays valid after this call.
Action hitAreaTo(double y) {
    return [y](Clip& c) { c.child(kHitAreaInstance).setY(y); };
}

} // namespace

void defineCrosshair(Library& library) {
    library.define(kHitAreaType, 1).drawingAll(art::hitArea());
    ClipType& cursor = library.define(kCursorType, art::kCrosshairFrames);
    for (int f = 1; f <= art::kCrosshairFrames; ++f) cursor.drawing(f, [f] { return art::crosshair(f); });
    cursor.place({.type = kHitAreaType, .name = std::string(kHitAreaInstance), .first = 1,
                  .last = art::kCrosshairFrames})
        .action(1,
                [park = hitAreaTo(kParked)](Clip& c) {
                    park(c);
                    c.stop();
                })
        .action(kShotFrame, hitAreaTo(kHitAreaInPlace))
        .action(kShotFrame + 2, hitAreaTo(kParked))
        .action(art::kCrosshairFrames, [](Clip& c) { c.gotoAndStop(1); });
}

} // namespace qv::balloons
