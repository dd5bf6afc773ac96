#include "balloons/balloons_library.h"

#include "balloons/balloon.h"
#include "balloons/crosshair.h"
#include "balloons/game_screen.h"
#include "balloons/hit_tester.h"
#include "balloons/motion.h"
#include "balloons/names.h"
#include "balloons/shooter.h"
#include "balloons/start_place.h"
#include "shell/main_menu_button.h"

namespace qv::balloons {

void defineBalloons(Library& library) {
    defineMotion(library);
    defineStartPlace(library);
    defineBalloon(library);
    defineCrosshair(library);
    defineShooter(library);
    defineHitTester(library);
    // The family knows this member's step: a save, then the game's own closing frames.
    if (!library.has(kMenuButtonType)) shell::defineMainMenuButton(library, kMenuButtonType, kMenuHandler);
    defineGameScreen(library);
}

} // namespace qv::balloons
