// The tables the spelling game is built from, against the counts and rules of the game.

#include "spelling/level_boards.h"
#include "spelling/level_table.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace qv::spelling::test {
namespace {

TEST(LevelTable, EveryLevelHasAsManyWordsAsWordBlocks) {
    int total = 0;
    for (const LevelMember& m : kLevels) {
        EXPECT_EQ(static_cast<int>(wordsOfLevel(m.level).size()), m.blocks) << m.level;
        total += m.blocks;
    }
    // Seven levels of four words, two of three, one of ten and the other 47 of five: 28 + 6 + 10 +
    // 235 = 279.
    EXPECT_EQ(total, 279);
    const std::set<int> four{10, 26, 29, 31, 33, 34, 43}, three{46, 51};
    for (const LevelMember& m : kLevels) {
        const int expected = four.count(m.level) ? 4 : three.count(m.level) ? 3 : m.level == 57 ? 10 : 5;
        EXPECT_EQ(m.blocks, expected) << m.level;
    }
}

TEST(LevelTable, PagesRecordedPagesAndFinalButtons) {
    for (const LevelMember& m : kLevels) {
        // Level N must sit at index N - 1, so the rows have to stay in level order without gaps.
        EXPECT_EQ(kLevels[static_cast<std::size_t>(m.level - 1)].level, m.level);
        const int page = m.level <= 21 ? 1 : m.level <= 36 ? 2 : 3;
        EXPECT_EQ(pageOfLevel(m.level), page);
        // The recorded page runs one level ahead of the page shown: level 21 is on page 1 but
        // records 2, and level 36 is on page 2 but records 3. Level 57 has no page after it and
        // keeps 3.
        const int recorded = m.level <= 20 ? 1 : m.level <= 35 ? 2 : 3;
        EXPECT_EQ(recordedPage(m.level), recorded) << m.level;
        EXPECT_EQ(endsWithFinalButton(m.level), m.level == 21 || m.level == 36 || m.level == 57) << m.level;
    }
}

// A set drops duplicates, so a class name used by two levels would leave fewer than 57 entries.
TEST(LevelTable, ClassNamesAreDistinctAndTheWholeLibraryIsSound) {
    std::set<std::string_view> boards, buttons;
    for (const LevelMember& m : kLevels) {
        boards.insert(m.boardClass);
        buttons.insert(m.buttonClass);
    }
    EXPECT_EQ(boards.size(), 57u);
    EXPECT_EQ(buttons.size(), 57u);
    EXPECT_EQ(appLibrary().problems(), std::vector<std::string>{});
}

} // namespace
} // namespace qv::spelling::test
