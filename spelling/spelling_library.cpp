/*
 * Gathers the clip types of the spelling game in one library by handing it to each part's define
 * function in turn, and keeps no state of its own.
 */
#include "spelling/spelling_library.h"

#include "spelling/background.h"
#include "spelling/container.h"
#include "spelling/controls.h"
#include "spelling/level_boards.h"
#include "spelling/level_choice.h"
#include "spelling/pause.h"
#include "spelling/word_review.h"

namespace qv::spelling {

void defineSpelling(qv::Library& library) {
    defineBackground(library);
    defineControls(library);
    defineGuards(library);
    defineLevelBoards(library);
    defineLevelChoice(library);
    defineWordReview(library);
    defineContainer(library);
}

} // namespace qv::spelling
