/*
 * Registers the card game's clip types in the library passed in, from the counters up to the
 * chooser; placements refer to types by name, so a define call dropped here leaves such names
 * without a definition.
 */
#include "cards/cards_library.h"

#include "cards/boards.h"
#include "cards/card_clips.h"
#include "cards/counters.h"
#include "cards/feedback.h"
#include "cards/reset_clips.h"
#include "cards/win_watch.h"
#include "shell/main_menu_button.h"

namespace qv::cards {

void defineCards(qv::Library& library) {
    defineCounterType(library);
    defineFeedback(library);
    defineResetClips(library);
    defineCardClips(library);
    defineWinWatch(library);
    defineBoards(library);
    shell::defineMainMenuButton(library, kMainMenuButton, kMainMenuHandler);
    defineChooser(library);
}

} // namespace qv::cards
