/*
 * Moves a balloon through nested clips whose frame actions each nudge its position. The motion
 * clip holds a drift chooser and a rise chooser; the frame a chooser lands on holds the small clip
 * that does the moving, if there is one, and that clip climbs its parents to reach the balloon. On
 * its last frame the motion clip checks the height and may restart the start place clip beside it.
 * The depths used here rely on this nesting, so a clip added in between would break them.
 */
#include "balloons/motion.h"

#include "balloons/motion_tables.h"
#include "balloons/names.h"
#include "balloons/paths.h"
#include "engine/clip.h"
#include "shell/random_pick.h"

#include <string>

namespace qv::balloons {

namespace {

// Drift and rise clips sit four generations below the balloon slot.
constexpr int kMoverDepth = 4;

void defineDriftClip(Library& library, const char* type, double step) {
    ClipType& drift = library.define(type, kDriftFramesCount);
    for (int f = 1; f <= kDriftLastMove; ++f) {
        drift.action(f, [step](Clip& c) {
            // The four steps up are chooser, motion clip, balloon and slot.
            Clip& balloon = balloonAbove(c, kMoverDepth);
            balloon.setX(balloon.x() + step);
        });
    }
    drift.action(kDriftFramesCount, [](Clip& c) { c.stop(); });
}

void defineDriftChooser(Library& library) {
    defineDriftClip(library, kLeftDriftType, -1);
    defineDriftClip(library, kRightDriftType, +1);
    ClipType& chooser = shell::definePickClip(library, kDriftChooserType, kDriftChooserFrames, [](Clip& c, int frame) {
        const Drift d = kDriftFrames[static_cast<std::size_t>(frame - 1)];
        // The drift clip came on with this frame and has made its first move; this sets it playing.
        if (d == Drift::Left) c.child(kLeftDriftInstance).gotoAndPlay(1);
        if (d == Drift::Right) c.child(kRightDriftInstance).gotoAndPlay(1);
    });
    for (int f = 1; f <= kDriftChooserFrames; ++f) {
        const Drift d = kDriftFrames[static_cast<std::size_t>(f - 1)];
        // The same table drives the pick action above, so the child it looks up by name is present
        // on the frame it lands on.
        if (d == Drift::None) continue;
        chooser.place({.type = d == Drift::Left ? kLeftDriftType : kRightDriftType,
                       .name = std::string(d == Drift::Left ? kLeftDriftInstance : kRightDriftInstance),
                       .first = f,
                       .last = f});
    }
}

void defineRiseClip(Library& library, const RiseClip& r) {
    ClipType& rise = library.define(std::string(r.type), kRiseFrames);
    for (int f = 1; f <= kRiseLastMove; ++f) {
        if (!risesOn(r, f)) continue;
        rise.action(f, [px = r.pixels](Clip& c) {
            Clip& balloon = balloonAbove(c, kMoverDepth);
            balloon.setY(balloon.y() - px);
        });
    }
    // The first rise clip repeats frames 5 to 16: six moves of 5 px, 30 px in 12 frames. That is
    // the pace of the fourth, with 40 px in 16.
    if (r.loopTo != 0) rise.action(kRiseFrames, [to = r.loopTo](Clip& c) { c.gotoAndPlay(to); });
}

void defineRiseChooser(Library& library) {
    for (const RiseClip& r : kRiseClips) defineRiseClip(library, r);
    // The pick runs once, as the chooser comes on with its balloon; nothing sends it anywhere.
    ClipType& chooser = shell::definePickClip(library, kRiseChooserType, kRiseChooserFrames);
    for (int f = 1; f <= kRiseChooserFrames; ++f) {
        const RiseClip& r = kRiseClips[static_cast<std::size_t>(kRiseOnFrame[static_cast<std::size_t>(f - 1)])];
        chooser.place({.type = std::string(r.type), .name = "", .first = f, .last = f});
    }
}

} // namespace

void defineMotion(Library& library) {
    defineDriftChooser(library);
    defineRiseChooser(library);
    library.define(kMotionType, kMotionFrames)
        .place({.type = kDriftChooserType, .name = std::string(kDriftChooserInstance), .first = 1, .last = kMotionFrames})
        .place({.type = kRiseChooserType, .name = "", .first = 1, .last = kMotionFrames})
        // A new drift for every cycle.
        .action(1, [](Clip& c) { c.child(kDriftChooserInstance).gotoAndPlay(1); })
        // The top test, on the cycle's last frame only.
        .action(kMotionFrames, [](Clip& c) {
            // Heights are relative to the slot and negative upwards: with the slot at 480, -817 is
            // -337 on the stage. The test is "at or above" because moves of several pixels can
            // skip the exact value.
            if (balloonAbove(c, 2).y() <= kTopHeight) c.parent().child(kStartPlaceInstance).gotoAndPlay(1);
        });
}

} // namespace qv::balloons
