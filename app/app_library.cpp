#include "app/app_library.h"

#include "shell/shell_library.h"

#if QV_HAVE_SOUND
#include "sound/sound_library.h"
#endif
#if QV_HAVE_LETTERS
#include "letters/letters_library.h"
#endif
#if QV_HAVE_ANIMALS
#include "animals/animals_library.h"
#endif

namespace qv {

void defineApp(Library& library) {
#if QV_HAVE_SOUND
    sound::defineSound(library);
#endif
    // The activities, each before the shell, which stands in for those not defined yet.
#if QV_HAVE_LETTERS
    letters::defineLetters(library);
#endif
#if QV_HAVE_ANIMALS
    animals::defineAnimals(library);
#endif
    shell::defineShell(library);
}

std::string appRootType() { return shell::kRootType; }

} // namespace qv
