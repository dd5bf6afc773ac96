/*
 * Checks at compile time that every table row has a frame plan, so defineWordClip never throws
 * when defineWords runs through them.
 */
#include "spelling/words/words_library.h"

#include "spelling/words/letter_cube.h"
#include "spelling/words/word_clip.h"
#include "spelling/words/word_plan.h"

namespace qv::words {

static_assert(everyRowHasAPlan(), "a row of the word table cannot be spelled with the letter cubes");

void defineWords(Library& library) {
    defineCubes(library);
    for (const WordRow& row : kWords) defineWordClip(library, row);
}

} // namespace qv::words
