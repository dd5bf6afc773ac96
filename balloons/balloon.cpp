#include "balloons/balloon.h"

#include "balloons/drawings/balloon.h"
#include "balloons/crosshair.h"
#include "balloons/names.h"
#include "balloons/paths.h"
#include "engine/clip.h"
#include "engine/number_text.h"
#include "shell/player_info.h"
#include "sound/requests.h"

#include <string>

namespace qv::balloons {

namespace {

// The hit box is the balloon's body; its frame is its colour, held still by the balloon.
void defineHitBox(Library& library) {
    ClipType& box = library.define(kHitBoxType, art::kBalloonColours);
    for (int f = 1; f <= art::kBalloonColours; ++f) box.drawing(f, [f] { return art::balloonBody(f); });
}

// A balloon back whole takes its colour from its start place, so it comes back looking new.
int colourAfter(const Clip& startPlace) { return (startPlace.frame() - 1) % art::kBalloonColours + 1; }

void definePop(Library& library) {
    ClipType& pop = library.define(kPopType, kPopLastFrame);
    for (int f = 1; f <= kPopLastFrame; ++f) pop.drawing(f, [f] { return art::balloonPop(f); });
    pop.action(1,
               [](Clip& c) {
                   sound::askEffect(c, sound::kBalloonPop);
                   Clip& score = gameScreen(c).child(kScoreHolderInstance).child(kScoreCounterInstance);
                   score.setText(numtext::raised(score.text()));
                   shell::raiseHolderField(c, holder::kBalloonStarCount);
                   c.play();
               })
        .action(kPopReturnFrame,
                [](Clip& c) {
                    Clip& balloon = c.parent();
                    balloon.child(kStartPlaceInstance).gotoAndPlay(1);
                    balloon.child(kMotionInstance).gotoAndPlay(1);
                    c.play();
                })
        .action(kPopReturnFrame + 1, [](Clip& c) { c.play(); })
        .action(kPopLastFrame, [](Clip& c) {
            c.stop();
            c.parent().gotoAndPlay(1);
        });
}

} // namespace

void defineBalloon(Library& library) {
    defineHitBox(library);
    definePop(library);
    library.define(kBalloonType, kBalloonFrames)
        .drawingSpan(1, kWholeRestFrame, art::balloonString())
        .drawingSpan(kPopFrame, kBalloonFrames, art::balloonShreds())
        .place({.type = kHitBoxType, .name = std::string(kHitBoxInstance), .first = 1, .last = kBalloonFrames})
        .place({.type = kStartPlaceType, .name = std::string(kStartPlaceInstance), .first = 1, .last = kBalloonFrames})
        .place({.type = kMotionType, .name = std::string(kMotionInstance), .first = 1, .last = kBalloonFrames})
        .place({.type = kPopType, .name = "", .first = kPopFrame, .last = kBalloonFrames})
        .action(1,
                [](Clip& c) {
                    c.play();
                    Clip& box = c.child(kHitBoxInstance);
                    box.setY(kHitAreaInPlace);
                    box.gotoAndStop(colourAfter(c.child(kStartPlaceInstance)));
                    // Also after a pop that stopped the motion again once the pop clip had restarted
                    // it: the balloon would otherwise rise for good without ever starting again.
                    c.child(kMotionInstance).play();
                })
        .action(kWholeRestFrame, [](Clip& c) { c.stop(); })
        .action(kPopFrame,
                [](Clip& c) {
                    c.play();
                    c.child(kHitBoxInstance).setY(kParked);
                    // Its own frames only: a rise or drift under way goes on moving the balloon.
                    c.child(kMotionInstance).stop();
                })
        .action(kBalloonFrames, [](Clip& c) { c.stop(); });
}

} // namespace qv::balloons
