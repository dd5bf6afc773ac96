#include "balloons/game_screen.h"

#include "balloons/drawings/screen.h"
#include "balloons/hit_tester.h"
#include "balloons/layout.h"
#include "balloons/names.h"
#include "balloons/shooter.h"
#include "engine/clip.h"
#include "shell/life_cycle_guard.h"
#include "shell/main_menu_family.h"

#include <string>

namespace qv::balloons {

namespace {

void defineScoreHolder(Library& library) {
    library.define(kScoreCounterType, 1).textField(art::balloonScoreText(), "0");
    library.define(kScoreHolderType, kScoreHolderFrames)
        .drawingAll(art::balloonScorePanel())
        .place({.type = kScoreCounterType, .name = std::string(kScoreCounterInstance), .first = 1,
                .last = kScoreHolderFrames})
        // Every visit counts from nothing; the score is never saved.
        .action(1,
                [](Clip& c) {
                    c.child(kScoreCounterInstance).setText("0");
                    c.play();
                })
        .action(kScoreHolderFrames, [](Clip& c) { c.stop(); });
}

void defineSlot(Library& library) {
    library.define(kSlotType, 1).place({.type = kBalloonType, .name = std::string(kBalloonInstance)});
}

void place(ClipType& game, const char* type, std::string_view name, Point at = {}) {
    game.place({.type = type, .name = std::string(name), .first = 1, .last = kGameFrames, .x = at.x, .y = at.y});
}

} // namespace

void defineGameScreen(Library& library) {
    defineScoreHolder(library);
    defineSlot(library);
    // On "ARM" devices, activation, deactivation and the back key leave the game the way its menu
    // button does, after the guard has stopped every sound and set keep-awake.
    shell::defineLifeCycleGuard(library,
                                {.className = kGuardType, .number = kGuardNumber, .hostAction = shell::closeBalloonGame});

    ClipType& game = library.define(kGameType, kGameFrames).drawingAll(art::balloonSky());
    for (int n = 1; n <= kSlots; ++n) place(game, kSlotType, slotName(n), slotPosition(n));
    place(game, kScoreHolderType, kScoreHolderInstance, kScoreHolderAt);
    place(game, kMenuButtonType, kMenuButtonInstance, kMenuButtonAt);
    place(game, kShooterType, kShooterInstance);
    place(game, kHitTesterType, kHitTesterInstance);
    place(game, kGuardType, shell::kGuardName);
    // Last, so it is drawn over everything.
    place(game, kCursorType, kCursorInstance);

    game.action(1,
                [](Clip& c) {
                    c.child(kCursorInstance).startDrag();
                    c.child(kHitTesterInstance).setVisible(false);
                    c.play();
                })
        .action(kRunningFrame, [](Clip& c) { c.stop(); })
        // The closing frames: no more tests, no more shots, then the main menu.
        .action(kClosingFrame,
                [](Clip& c) {
                    c.stop();
                    c.child(kHitTesterInstance).gotoAndStop(kIdleFrame);
                    c.child(kShooterInstance).gotoAndStop(kOffFrame);
                    c.nextFrame();
                })
        .action(kClosingFrame + 1, [](Clip& c) {
            c.stop();
            c.parent().gotoAndStop("MainMenuGame");
        });
}

} // namespace qv::balloons
