// The buttons inside a level: next word, the two next-level buttons, hear again, say the word and
// replay. None of them plays "Click" or saves.

#include "tests/spelling/spelling_app.h"

#include "spelling/level_boards.h"

#include <gmock/gmock.h>

namespace qv::spelling::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests bring a level to a chosen block, tap one of its buttons and check that exactly the
// right clips move. Two clocks matter: the board runs through its blocks, each with a start frame,
// a short run-in and a rest frame, while the word clip on it spells the letters. Entering a
// level's last block does the bookkeeping on the progress fields, so several tests compare those
// fields before and after a tap to show that it was not done twice. The fixture supplies the way
// to the last block and the expected name of a word's first letter sound.
class Controls : public ::testing::Test {
protected:
    // Level `level` resting on the start of its last block, its bookkeeping done.
    void toLastBlock(int level) {
        ASSERT_NO_FATAL_FAILURE(app.openLevel(level));
        // Stopping on the rest frame of the block before and stepping once enters the last block
        // by its start frame, where the bookkeeping is done. For level 46, with three blocks, that
        // is restFrame(2) and one step. Jumping straight to the last rest frame would pass it by.
        app.board()->gotoAndStop(restFrame(levelMember(level).blocks - 1));
        app.board()->nextFrame();
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_EQ(app.board()->frame(), blockStart(levelMember(level).blocks));
    }
    std::string firstCubeName(int level, int block) {
        // Blocks count from 1, the word list from 0. The word must start with a lower-case letter:
        // "plane" gives "SFXsound_highP".
        const auto w = wordsOfLevel(level).at(static_cast<std::size_t>(block - 1)).word;
        return "SFXsound_high" + std::string(1, static_cast<char>(w[0] - 'a' + 'A'));
    }
    SpellingApp app;
};

TEST_F(Controls, TheStraightNextLevelButtonStepsIntoTheNextLevelKeepingTheSharedButtons) {
    ASSERT_NO_FATAL_FAILURE(toLastBlock(20));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.next()->type().name(), "SpellingNextLevelMovie_200");
    // The pointers are taken before the tap, so the comparisons below show that these clips live
    // on into the next level and are not built anew.
    Clip* sayWord = app.find("SpellingGame/myVolBtn");
    Clip* guard = app.find("SpellingGame/endgame1");
    Clip* resume = app.find("SpellingGame/myContinueBtn");

    const auto from = app.mark();
    app.mustTap("SpellingSubMenu_2");
    EXPECT_EQ(app.spelling()->frame(), levelFirstFrame(21));
    ASSERT_NE(app.board(), nullptr);
    EXPECT_EQ(app.board()->type().name(), "_0Level21Movie_339");
    EXPECT_EQ(app.board()->frame(), 1);
    EXPECT_TRUE(app.controlsHidden());
    EXPECT_EQ(app.find("SpellingGame/myVolBtn"), sayWord);
    EXPECT_EQ(app.find("SpellingGame/endgame1"), guard);
    EXPECT_EQ(app.find("SpellingGame/myContinueBtn"), resume);
    app.tick(2);
    EXPECT_EQ(app.spelling()->frame(), levelRestFrame(21));
    EXPECT_FALSE(app.spelling()->playing());
    // The spelling clip rests after two ticks, but the new board needs three from its frame 1 to
    // its first rest frame, where the word starts. The first letter sounds one tick later still,
    // hence the empty sound list.
    app.tick();
    EXPECT_EQ(app.word()->frame(), kWordStartFrame);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
}

struct Final {
    int level;
    int page;
};

// Controls already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FinalButton : public Controls, public ::testing::WithParamInterface<Final> {};

// The last levels of the three pages end with an outro of twenty frames, then the spelling menu,
// which opens on the page the bookkeeping recorded.
TEST_P(FinalButton, PlaysItsOutroThenShowsTheMenuOnTheNextPage) {
    const Final& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(toLastBlock(f.level));
    EXPECT_EQ(app.next()->type().name(), "SpellingNextLevelFin_345");
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    ASSERT_EQ(app.next()->frame(), 5);

    const auto from = app.mark();
    app.mustTap("SpellingEndSubMenu_1");
    app.tick(10);
    app.mustTap("SpellingEndSubMenu_1");  // a tap during the outro changes nothing
    // Ten and nine ticks carry the button from frame 5 to exactly 24, which would not hold if the
    // second tap had restarted the outro. The twentieth tick leaves the level.
    app.tick(9);
    EXPECT_EQ(app.spelling()->frame(), levelRestFrame(f.level));
    EXPECT_EQ(app.next()->frame(), 24);
    app.tick();
    EXPECT_EQ(app.spelling()->frame(), 1);
    EXPECT_EQ(app.board(), nullptr);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    app.tick(4);
    EXPECT_EQ(app.spelling()->frame(), kMenuFrame);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre("stop-all"));
    EXPECT_EQ(app.levelChoice()->frame(), entryFrame(f.page));
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
}

// Levels 21 and 36 lead on to the next page; 57 ends the third and last page, so the menu opens
// there again.
INSTANTIATE_TEST_SUITE_P(PageEnds, FinalButton, ::testing::Values(Final{21, 2}, Final{36, 3}, Final{57, 3}));

TEST_F(Controls, TheFinalButtonTakesTapsOnlyFromItsFifthFrame) {
    ASSERT_NO_FATAL_FAILURE(toLastBlock(21));
    Clip& button = app.next()->child(kSelectName);
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(app.next()->frame(), frame);
        EXPECT_FALSE(button.bound());
        app.tick();
    }
    EXPECT_TRUE(button.bound());
    EXPECT_FALSE(app.next()->playing());
}

TEST_F(Controls, HearAgainStopsEverySoundAndSpellsTheWordAgainWithoutRepeatingTheBookkeeping) {
    ASSERT_NO_FATAL_FAILURE(toLastBlock(46));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    // Read after the last block's start, so this count already includes the finished level; a
    // repeated bookkeeping would show as a difference.
    const std::string count = app.field("spellingCount");
    const int picture = app.background()->frame();

    const auto from = app.mark();
    app.mustTap("playSpellingSoundAgain");
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre("stop-all"));
    EXPECT_EQ(app.board()->frame(), restFrame(3));
    EXPECT_TRUE(app.controlsHidden());
    EXPECT_EQ(app.word()->frame(), kWordStartFrame);
    EXPECT_TRUE(app.word()->playing());
    // The restarted word is silent on its start frame; its first letter comes with the next tick.
    app.tick();
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre("stop-all", firstCubeName(46, 3)));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.field("spellingCount"), count);
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
    EXPECT_EQ(app.background()->frame(), picture);
}

struct RunIn {
    int block;
    // From 0 to 2: a third tick would already reach the block's rest frame.
    int ticks;  // after the block start
};

// GoogleTest finds this by its name and uses it to show the parameter, for example "block 3 +1",
// instead of raw bytes.
void PrintTo(const RunIn& r, std::ostream* os) { *os << "block " << r.block << " +" << r.ticks; }

class HearAgainInRunIn : public Controls, public ::testing::WithParamInterface<RunIn> {};

// Tapped while a block runs in, it starts that block's word: it neither steps back into the block
// start (repeating the bookkeeping or drawing a new background) nor into the word before.
TEST_P(HearAgainInRunIn, StartsTheCurrentBlocksWord) {
    const RunIn& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.spelling()->gotoAndPlay(levelLabel(46));
    // Block 1 needs no step, since the label jump has just put the board on its first frame. Block
    // 3 is entered from the rest frame before it.
    if (r.block == 3) {
        app.board()->gotoAndStop(restFrame(2));
        app.board()->nextFrame();
    }
    const std::string count = app.field("spellingCount");
    const int picture = app.background()->frame();
    app.tick(r.ticks);
    ASSERT_EQ(app.board()->frame(), blockStart(r.block) + r.ticks);
    Clip* word = app.word();

    const auto from = app.mark();
    app.mustTap("playSpellingSoundAgain");
    // The tap skips what is left of the run-in and lands on the rest frame without a tick.
    EXPECT_EQ(app.board()->frame(), restFrame(r.block));
    EXPECT_EQ(app.word(), word);
    EXPECT_EQ(app.word()->frame(), kWordStartFrame);
    EXPECT_EQ(app.field("spellingCount"), count);
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
    EXPECT_EQ(app.background()->frame(), picture);
    app.tick();
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre("stop-all", firstCubeName(46, r.block)));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.board()->frame(), restFrame(r.block));
}

INSTANTIATE_TEST_SUITE_P(Blocks, HearAgainInRunIn,
                         ::testing::Values(RunIn{1, 0}, RunIn{1, 1}, RunIn{1, 2}, RunIn{3, 0}, RunIn{3, 1},
                                           RunIn{3, 2}));

TEST_F(Controls, SayWordAsksForTheWordEachTapAndLeavesTheControlsShown) {
    ASSERT_NO_FATAL_FAILURE(app.openLevel(46));
    ASSERT_EQ(app.button("VolumeBtnController_3"), nullptr);  // hidden while the word is spelled
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    const std::string label = "sfx" + std::string(wordsOfLevel(46).front().word);

    const auto from = app.mark();
    app.mustTap("VolumeBtnController_3");
    // Only the word's own label is logged: unlike hear again, this button stops no other sound
    // first.
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(label));
    EXPECT_EQ(app.word()->label(), "stopRealSound");
    EXPECT_FALSE(app.word()->playing());
    EXPECT_TRUE(app.controlsShown());
    app.tick(2);
    app.mustTap("VolumeBtnController_3");
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(label, label));
    EXPECT_EQ(app.word()->label(), "stopRealSound");
}

TEST_F(Controls, ReplayTakesTapsAfterItsEntranceAndPlaysTheLevelAgainFromItsFirstWord) {
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "40");
    app.setField("ZoneSelect", "3");
    app.setField("spellingCount", "2");
    ASSERT_NO_FATAL_FAILURE(toLastBlock(5));
    // Reaching the last block adds one to the count, 2 to 3, and sets the page to the one that
    // holds level 5. levelStage, already at 40, is checked at the end to be unchanged.
    EXPECT_EQ(app.field("spellingCount"), "3");
    EXPECT_EQ(app.field("ZoneSelect"), "1");

    // Its entrance takes 75 frames from the last block's start; the word is still being spelled.
    app.tick(74);
    EXPECT_EQ(app.button("SpellingSubMenu_3"), nullptr);
    app.tick();
    ASSERT_NE(app.button("SpellingSubMenu_3"), nullptr);
    EXPECT_FALSE(app.controlsShown());

    // Queued before the tap, because going back to the board's first frame draws a new background
    // at once; the fixed number makes it picture 11.
    app.queueRandom(0.5);
    const auto from = app.mark();
    app.mustTap("SpellingSubMenu_3");
    EXPECT_EQ(app.board()->frame(), 1);
    EXPECT_TRUE(app.board()->playing());
    EXPECT_EQ(app.find("SpellingGame/AnimalSounds/rePlaytBtn"), nullptr);
    EXPECT_EQ(app.background()->frame(), 11);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    app.tick(3);
    EXPECT_EQ(app.board()->frame(), restFrame(1));
    EXPECT_EQ(app.word()->frame(), kWordStartFrame);

    app.board()->gotoAndStop(restFrame(4));
    app.board()->nextFrame();
    // Playing the level through again counts again, 3 to 4.
    EXPECT_EQ(app.field("spellingCount"), "4");
    EXPECT_EQ(app.field("levelStage"), "40");
    EXPECT_EQ(app.field("ZoneSelect"), "1");
}

} // namespace
} // namespace qv::spelling::test
