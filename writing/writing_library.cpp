/*
 * Adds the handwriting activity's parts to the caller's library, one group per call, with the
 * screen last.
 */
#include "writing/writing_library.h"

#include "shell/main_menu_button.h"
#include "writing/names.h"
#include "writing/screen.h"
#include "writing/screen_buttons.h"
#include "writing/tracing_items.h"

#include <string>

namespace qv::writing {

void defineWriting(qv::Library& library) {
    defineScreenButtons(library);
    defineTracingItems(library);
    // The shell defines this button; the activity supplies its type and handler names.
    shell::defineMainMenuButton(library, std::string(kMainMenuButtonType), std::string(kMainMenuHandler));
    defineScreen(library);
}

} // namespace qv::writing
