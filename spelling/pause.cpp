#include "spelling/pause.h"

#include "shell/life_cycle_guard.h"
#include "spelling/names.h"

namespace qv::spelling {

namespace {

Clip& currentWord(Clip& spelling) { return spelling.child(kBoardName).child(kWordName); }

} // namespace

void pauseWord(Clip& spelling) {
    Clip& word = currentWord(spelling);
    // Frame 1 sets the word clip playing; the stop after the jump holds it there, silent.
    word.gotoAndStop(1);
    word.stop();
    spelling.child(kContinueName).setVisible(true);
}

void continueWord(Clip& spelling) {
    Clip& word = currentWord(spelling);
    // Played on from anywhere else, the word would run out of step with its cubes.
    if (word.frame() == 1 && !word.playing()) word.play();
    spelling.child(kContinueName).setVisible(false);
}

void defineGuards(Library& library) {
    shell::defineLifeCycleGuard(library, {.className = kMenuGuardType,
                                          .number = kMenuGuardNumber,
                                          .hostAction = {},
                                          .stopsSoundsOnActivate = false});
    shell::defineLifeCycleGuard(library, {.className = kLevelGuardType,
                                          .number = kLevelGuardNumber,
                                          .hostAction = [](Clip& guard) { pauseWord(guard.parent()); },
                                          .stopsSoundsOnActivate = true});
}

} // namespace qv::spelling
