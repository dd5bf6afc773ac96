/*
 * Assembles the program's clip library by letting each subsystem add its types, and keeps one
 * finished copy for the whole process.
 */
#include "app/app_library.h"

#include "animals/animals_library.h"
#include "balloons/balloons_library.h"
#include "cards/cards_library.h"
#include "letters/letters_library.h"
#include "shell/shell_library.h"
#include "sound/sound_library.h"
#include "spelling/spelling_library.h"
#include "spelling/words/words_library.h"
#include "writing/writing_library.h"

namespace qv {

void defineApp(Library& library) {
    // Sound is defined first because letters and animals need the voices it returns.
    const sound::Voices voices = sound::defineSound(library);
    letters::defineLetters(library, voices);
    animals::defineAnimals(library, voices);
    words::defineWords(library);
    spelling::defineSpelling(library);
    writing::defineWriting(library);
    balloons::defineBalloons(library);
    cards::defineCards(library);
    shell::defineShell(library);
}

const Library& appLibrary() {
    // The lambda fills a library that can still change; callers see it only once complete and
    // const.
    static const Library library = [] {
        Library l;
        defineApp(l);
        return l;
    }();
    return library;
}

std::string appRootType() { return shell::kRootType; }

} // namespace qv
