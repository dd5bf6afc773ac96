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
#if QV_HAVE_WORDS && __has_include("spelling/words/words_library.h")
#define QV_DEFINE_WORDS 1
#include "spelling/words/words_library.h"
#endif
#if QV_HAVE_SPELLING
#include "spelling/spelling_library.h"
#endif
#if QV_HAVE_WRITING
#include "writing/writing_library.h"
#endif
#if QV_HAVE_BALLOONS
#include "balloons/balloons_library.h"
#endif
#if QV_HAVE_CARDS
#include "cards/cards_library.h"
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
#if QV_DEFINE_WORDS
    words::defineWords(library);
#endif
#if QV_HAVE_SPELLING
    spelling::defineSpelling(library);
#endif
#if QV_HAVE_WRITING
    writing::defineWriting(library);
#endif
#if QV_HAVE_BALLOONS
    balloons::defineBalloons(library);
#endif
#if QV_HAVE_CARDS
    cards::defineCards(library);
#endif
    shell::defineShell(library);
}

std::string appRootType() { return shell::kRootType; }

} // namespace qv
