/*
 * Defines the door picture and the clip that holds it, and binds the ways to quit. The tap is
 * bound on every architecture, the life-cycle answers only where listenToLifeCycle() allows them.
 */
#include "shell/quit_button.h"

#include "shell/drawings/screens.h"
#include "platform/services.h"
#include "shell/life_cycle_guard.h"
#include "sound/requests.h"

namespace qv::shell {

namespace {

constexpr const char* kDoorType = "MainMenuQuitDoor_1";

void stopAndStayAwake(Clip& c) {
    sound::stopAllSounds(c);
    services(c).life.keepAwake();
}

void stopAndExit(Clip& c) {
    sound::stopAllSounds(c);
    services(c).life.exit();
}

} // namespace

void defineQuitButton(Library& library) {
    library.define(kDoorType, 1).drawingAll(art::quitButton());
    library.define(kQuitButtonType, 1)
        .place({.type = kDoorType, .name = "newGame"})
        .action(1, [](Clip& c) {
            c.stop();
            // Activation and deactivation silence the app and keep it awake; the back key shares
            // the tap's handler, so both end the app alike.
            listenToLifeCycle(c, 1, {stopAndStayAwake, stopAndStayAwake, stopAndExit});
            c.child("newGame").bind("myQuiteBtn", stopAndExit);
        });
}

} // namespace qv::shell
