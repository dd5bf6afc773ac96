// The level boards: words block by block, the word controls hidden at every word's start, and the
// level's bookkeeping when its last block starts.

#include "tests/spelling/spelling_app.h"

#include "spelling/level_boards.h"
#include "spelling/words/words_library.h"

#include <gmock/gmock.h>

namespace qv::spelling::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

std::string wordClass(int level, int block) {
    return words::wordClipClass(wordsOfLevel(level).at(static_cast<std::size_t>(block - 1)));
}

TEST(LevelBoard, ShowsItsWordsBlockByBlockWithTheControlsHiddenUntilEachIsSpelled) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.openLevel(46));
    for (int block = 1; block <= 3; ++block) {
        Clip* word = app.word();
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->type().name(), wordClass(46, block));
        // From the block start to the end of the spelling the three controls stay hidden.
        int ticks = 0;
        while (!app.controlsShown() && ticks < 400) {
            ASSERT_TRUE(app.controlsHidden()) << "block " << block << " tick " << ticks;
            if (app.board()->frame() == soundFrame(block) + 1 && word->frame() <= kWordStartFrame) {
                EXPECT_EQ(word->frame(), kWordStartFrame);
                EXPECT_TRUE(word->playing());
            }
            app.tick();
            ++ticks;
        }
        ASSERT_TRUE(app.controlsShown());
        EXPECT_EQ(app.board()->frame(), restFrame(block));
        EXPECT_FALSE(app.board()->playing());
        if (block == 3) break;

        app.mustTap("SpellingNextBtn_1");
        EXPECT_EQ(app.board()->frame(), blockStart(block + 1));
        EXPECT_TRUE(app.controlsHidden());
        EXPECT_NE(app.word(), word) << "each block has its own word clip";
        EXPECT_EQ(app.word()->frame(), 1);
        app.tick(3);
        EXPECT_EQ(app.board()->frame(), restFrame(block + 1));
        EXPECT_EQ(app.word()->frame(), kWordStartFrame);
    }
}

// Level 12 played for the first time: when its fifth word's block starts, three frames before the
// word, the level is counted, level 13 opens, the menu will open on page 1, and all is saved then.
TEST(LevelBoard, TheLastBlockStartRecordsTheLevelAndSavesInThatFrame) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "12");
    app.setField("spellingCount", "7");
    ASSERT_NO_FATAL_FAILURE(app.openLevel(12));
    for (int block = 1; block < 4; ++block) {
        ASSERT_NO_FATAL_FAILURE(app.spellWord());
        app.mustTap("SpellingNextBtn_1");
    }
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.field("spellingCount"), "7");
    EXPECT_EQ(app.field("levelStage"), "12");

    const auto from = app.mark();
    app.mustTap("SpellingNextBtn_1");
    EXPECT_EQ(app.board()->frame(), 21);
    EXPECT_EQ(app.field("spellingCount"), "8");
    EXPECT_EQ(app.field("levelStage"), "13");
    EXPECT_EQ(app.field("ZoneSelect"), "1");
    const auto saved = app.recordsWritten(from);
    const std::uint64_t savedAt = app.tickOf(from, "record ");  // the first write's
    EXPECT_EQ(saved.size(), 15u);
    EXPECT_THAT(saved, Contains("mySavedlevel=13"));
    EXPECT_THAT(saved, Contains("mySavedZone=1"));
    EXPECT_THAT(saved, Contains("mySpellingCount=8"));
    EXPECT_EQ(savedAt, app.runtime().ticks());
    EXPECT_EQ(app.platform().store().get("mySavedlevel", "gameinfo"), "13");
    // The fifth word has not started yet.
    EXPECT_LT(app.word()->frame(), kWordStartFrame);

    // Spelling the last word records nothing more.
    const auto after = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_THAT(app.recordsWritten(after), IsEmpty());
    EXPECT_EQ(app.field("spellingCount"), "8");
}

struct Record {
    int level;
    const char* stageBefore;
    const char* countBefore;
    const char* stageAfter;
    const char* countAfter;
    const char* zoneAfter;
    int frame;  // the last block's start
};

void PrintTo(const Record& r, std::ostream* os) { *os << "level " << r.level << " stage \"" << r.stageBefore << "\""; }

class Bookkeeping : public ::testing::TestWithParam<Record> {};

TEST_P(Bookkeeping, RaisesTheCountOpensTheNextLevelOnceAndRecordsTheNextLevelsPage) {
    const Record& r = GetParam();
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", r.stageBefore);
    app.setField("spellingCount", r.countBefore);
    app.setField("ZoneSelect", "2");
    ASSERT_NO_FATAL_FAILURE(app.openLevel(r.level));
    EXPECT_EQ(app.board()->frameCount(), r.frame + 4);

    // Resting on the block before the last one, nothing is recorded yet.
    app.board()->gotoAndStop(r.frame - 1);
    EXPECT_EQ(app.field("spellingCount"), r.countBefore);
    const auto from = app.mark();
    app.board()->nextFrame();
    EXPECT_EQ(app.field("spellingCount"), r.countAfter);
    EXPECT_EQ(app.field("levelStage"), r.stageAfter);
    EXPECT_EQ(app.field("ZoneSelect"), r.zoneAfter);
    EXPECT_THAT(app.recordsWritten(from), Contains("mySavedlevel=" + std::string(r.stageAfter)));
    EXPECT_THAT(app.recordsWritten(from), Contains("mySavedZone=" + std::string(r.zoneAfter)));
    EXPECT_EQ(app.find("SpellingGame/AnimalSounds/rePlaytBtn")->frame(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Bookkeeping,
    ::testing::Values(Record{12, "12", "7", "13", "8", "1", 21}, Record{20, "20", "0", "21", "1", "1", 21},
                      Record{21, "21", "0", "22", "1", "2", 21}, Record{35, "35", "0", "36", "1", "2", 21},
                      Record{36, "36", "0", "37", "1", "3", 21}, Record{10, "10", "0", "11", "1", "1", 16},
                      Record{46, "46", "0", "47", "1", "3", 11}, Record{51, "51", "0", "52", "1", "3", 11},
                      Record{57, "57", "0", "58", "1", "3", 46},
                      // Played again, or from a text that is not the level: only the count and page.
                      Record{5, "40", "3", "40", "4", "1", 21}, Record{12, "13", "8", "13", "9", "1", 21},
                      Record{12, "11", "0", "11", "1", "1", 21}, Record{12, "12.0", "0", "13", "1", "1", 21},
                      Record{12, "", "", "", "1", "1", 21}, Record{12, "abc", "x", "abc", "x", "1", 21}));

TEST(LevelBoard, LeavingBeforeTheLastBlockRecordsNothing) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "12");
    ASSERT_NO_FATAL_FAILURE(app.openLevel(12));
    app.board()->gotoAndStop(soundFrame(4));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    const auto from = app.mark();
    app.mustTap("SpellingSubMenu_1");
    app.tick(4);
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
    EXPECT_EQ(app.field("levelStage"), "12");
    EXPECT_EQ(app.field("spellingCount"), "0");
    Clip* level13 = app.ofType(levelMember(13).buttonClass);
    ASSERT_NE(level13, nullptr);
    app.tick(4);
    EXPECT_EQ(level13->frame(), 5);
    EXPECT_FALSE(level13->child(kLevelButtonName).bound());
}

} // namespace
} // namespace qv::spelling::test
