/*
 * Registers the activity's clip types in one library, screen buttons first and the board last,
 * adding the shell's main-menu button only when the library has none yet.
 */
#include "letters/letters_library.h"

#include "letters/letter_board.h"
#include "letters/letter_pages.h"
#include "letters/screen_buttons.h"
#include "shell/main_menu_button.h"

#include <string>

namespace qv::letters {

void defineLetters(Library& library, const sound::Voices& voices) {
    defineScreenButtons(library);
    definePages(library);
    if (!library.has(kMainMenuButton))
        shell::defineMainMenuButton(library, std::string(kMainMenuButton), std::string(kMainMenuHandler));
    defineBoard(library, voices);
}

} // namespace qv::letters
