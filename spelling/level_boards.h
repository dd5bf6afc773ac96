#pragma once
// The 57 level boards, one component driven by the level table: a board shows its level's words one
// block of five frames at a time and, when its last block starts, records the level and saves.

#include "engine/clip_type.h"
#include "spelling/level_table.h"
#include "data/word_table.h"

#include <vector>

namespace qv::spelling {

// The rows of a level's words, in block order.
std::vector<words::WordRow> wordsOfLevel(int level);

// Defines every board; each places the word clip of its block's word as `playSound`.
void defineLevelBoards(Library& library);

} // namespace qv::spelling
