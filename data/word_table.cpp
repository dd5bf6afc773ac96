/*
 * Answers lookups by scanning kWords from the front on each call, where a miss gives nullopt or a
 * count of zero.
 */
#include "data/word_table.h"

#include <algorithm>

namespace qv::words {

// The caller gets a copy of the row; should two rows share a label, the earlier one wins.
std::optional<WordRow> wordOfLabel(std::string_view label) {
    const auto it = std::find_if(kWords.begin(), kWords.end(), [&](const WordRow& r) { return r.label == label; });
    if (it == kWords.end()) return std::nullopt;
    return *it;
}

std::optional<WordRow> wordAt(int level, int block) {
    const auto it = std::find_if(kWords.begin(), kWords.end(),
                                 [&](const WordRow& r) { return r.level == level && r.block == block; });
    if (it == kWords.end()) return std::nullopt;
    return *it;
}

int blocksOfLevel(int level) {
    return static_cast<int>(std::count_if(kWords.begin(), kWords.end(), [&](const WordRow& r) { return r.level == level; }));
}

} // namespace qv::words
