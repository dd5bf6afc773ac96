/*
 * Fills the library with the activity's clip types through four define calls, handing the voices
 * to the tiles and the activity, whose pictures light with a call.
 */
#include "animals/animals_library.h"

#include "animals/activity.h"
#include "animals/animal_buttons.h"
#include "animals/screen_buttons.h"
#include "shell/main_menu_button.h"

#include <string>

namespace qv::animals {

void defineAnimals(qv::Library& library, const sound::Voices& voices) {
    defineAnimalButtons(library, voices);
    defineScreenButtons(library);
    shell::defineMainMenuButton(library, std::string(kMainMenuButton), std::string(kMainMenuHandler));
    defineActivity(library, voices);
}

} // namespace qv::animals
