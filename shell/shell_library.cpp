#include "shell/shell_library.h"

#include "shell/advert_area.h"
#include "shell/life_cycle_guard.h"
#include "shell/player_info.h"
#include "shell/quit_button.h"
#include "shell/root_clip.h"
#include "shell/score_board.h"

namespace qv::shell {

void defineShell(Library& library) {
    definePlayerInfo(library);
    // The root's guard has no action of its own beyond the pattern's.
    defineLifeCycleGuard(library, {.className = kRootGuardType, .number = 0, .hostAction = {}});
    defineQuitButton(library);
    defineAdvertArea(library);
    defineScoreBoard(library);
    defineTitle(library);
    defineRoot(library);
}

} // namespace qv::shell
