#include "balloons/shooter.h"

#include "balloons/crosshair.h"
#include "balloons/hit_tester.h"
#include "balloons/names.h"
#include "engine/clip.h"

namespace qv::balloons {

namespace {

// doMouseDown1: a press while armed.
void takePress(Clip& shooter) {
    Clip& game = shooter.parent();
    Clip& cursor = game.child(kCursorInstance);
    // The crosshair's box reaches up to its parked hit area, so this also holds for presses below
    // the button.
    if (!cursor.hitTest(game.child(kMenuButtonInstance))) {
        cursor.gotoAndPlay(kShotFrame);
        // With stop: a hit tester already testing stays on its testing frame.
        game.child(kHitTesterInstance).gotoAndStop(kTestingFrame);
    }
    // Frame 7 disarms; frames 8, 4 and 5 are the recovery.
    shooter.nextFrame();
}

void disarm(Clip& shooter) { shooter.unlisten(Listen::PointerDown, kShotHandler); }

} // namespace

void defineShooter(Library& library) {
    library.define(kShooterType, kShooterFrames)
        .action(1,
                [](Clip& c) {
                    c.play();
                    c.setVisible(false);
                })
        .action(4, [](Clip& c) { c.play(); })
        .action(kArmedFrame,
                [](Clip& c) {
                    c.stop();
                    c.listen(Listen::PointerDown, kShotHandler, takePress);
                })
        .action(7,
                [](Clip& c) {
                    disarm(c);
                    c.play();
                })
        .action(8, [](Clip& c) { c.gotoAndStop(4); })
        .action(kOffFrame, disarm);
}

} // namespace qv::balloons
