#pragma once
// The word clips of all 57 levels and the letter cubes they spell with: one component driven by the
// word table.

#include "engine/clip_type.h"
#include "engine/drawing.h"
#include "data/word_table.h"

#include <string>

namespace qv::words {

// Defines the 38 cube kinds and one word clip type per row of the word table.
void defineWords(Library& library);

// The clip type of a word's clip, which a level board places as `playSound` in the word's block.
std::string wordClipClass(const WordRow& row);

// The box a word clip's cubes fill in its own coordinates: centred across on x = 0, the cubes' tops
// on y = 0. A level board places `playSound` where the top middle of its word should stand.
Rect wordClipBox(const WordRow& row);

} // namespace qv::words
