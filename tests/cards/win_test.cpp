// The win: the watcher, the play-again button and its restart, and the way back to the main menu.

#include "cards/boards.h"
#include "cards/win_watch.h"
#include "tests/cards/cards_app.h"

#include <gmock/gmock.h>

namespace qv::cards::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The board's letters in the order their first cards lie.
std::string lettersOf(int board) {
    // Boards are numbered from 1, so board 1 reads kBoards[0]. A letter joins the result only
    // where it first appears: places running A, B, A, C would give "ABC".
    std::string letters;
    for (char l : kBoards[static_cast<std::size_t>(board - 1)].places)
        if (letters.find(l) == std::string::npos) letters += l;
    return letters;
}

// Finds the pairs of the letters from `first` up to (not including) `last`, in that order, waiting
// after each but the last until its cheer has sounded.
void findPairs(CardsApp& app, int board, int first, int last) {
    const std::string letters = lettersOf(board);
    for (int i = first; i < last; ++i) {
        app.turnUp(letters[static_cast<std::size_t>(i)], 1);
        app.turnUp(letters[static_cast<std::size_t>(i)], 2);
        // No wait follows the last pair, so the caller gets control back when that pair is found
        // and can count ticks from there.
        if (i + 1 < last) app.tick(20);
    }
}

// The parameter is the board number that SetUp enters. A fatal failure inside a helper only
// returns from that helper, so the wrappers in SetUp are what keep a test from running on from the
// wrong screen.
class Win : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter(GetParam()));
    }
    CardsApp app;
};

TEST_P(Win, TheSixthPairShowsThePlayAgainButtonTwoFramesOnAndTheWinSoundTakesTheCheersPlace) {
    findPairs(app, GetParam(), 0, 5);
    // findPairs leaves out the wait after the fifth pair, so these ticks let its cheer sound
    // before the mark is set.
    app.tick(30);
    EXPECT_EQ(app.watcher().frame(), 1);
    EXPECT_FALSE(app.playAgain().visible());
    EXPECT_EQ(app.button(kReplayHandler), nullptr);

    const auto from = app.mark();
    findPairs(app, GetParam(), 5, 6);
    // Later times are counted from h, when the last pair was found: the watcher is on its won
    // frame at h + 1, the button is still hidden at h + 2 and shows at h + 3.
    const auto h = app.now();
    ASSERT_EQ(app.found(), "6");
    for (const auto& c : app.board().children()) {
        // rfind starting at 0 can match only at the beginning, so this is a prefix test that
        // passes over children that are not cards.
        if (c->name().rfind("cardMovie_", 0) != 0) continue;
        EXPECT_EQ(c->frame(), kCardFaceUp) << c->name();
    }

    app.tick();
    EXPECT_EQ(app.watcher().frame(), kWatcherWon);
    app.tick();
    EXPECT_FALSE(app.playAgain().visible());
    app.tick();
    EXPECT_TRUE(app.playAgain().visible());
    EXPECT_EQ(app.playAgain().frame(), kPlayAgainShown);
    EXPECT_EQ(app.cardBank().label(), "youHaveWon");
    EXPECT_NE(app.button(kReplayHandler), nullptr);

    app.tick(20);
    EXPECT_EQ(app.watcher().frame(), kWatcherRests);
    EXPECT_EQ(app.playAgain().frame(), kPlayAgainShown);
    EXPECT_FALSE(app.playAgain().playing());
    EXPECT_TRUE(app.playAgain().visible());
    // Dropping the card pops and the recordings whose names begin with SFXsound_high leaves
    // whatever else sounded after the mark. One entry must remain, at h + 16, which the 20 ticks
    // up to h + 23 are long enough to reach; any further recording would show up as an extra
    // entry.
    std::vector<Heard> delayed;
    for (const Heard& s : app.heard(from))
        if (s.recording != "CardsPop" && s.recording.rfind("SFXsound_high", 0) != 0) delayed.push_back(s);
    EXPECT_THAT(delayed, ElementsAre(Heard{h + 3 + 13, "youWinSound"}));
}

// Range leaves out its end, so the + 1 brings in the last board.
INSTANTIATE_TEST_SUITE_P(OnEveryBoard, Win, ::testing::Range(1, kChooserFrames + 1));

class AfterTheWin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter(3));
        findPairs(app, 3, 0, 6);
        app.tick(30);
        ASSERT_NE(app.button(kReplayHandler), nullptr);
    }
    CardsApp app;
};

TEST_F(AfterTheWin, PlayAgainSavesTheVisitThenPlaysTheOpeningIntoTheMainMenu) {
    ASSERT_EQ(app.field("extraGameCount"), "1");
    const auto from = app.mark();
    app.touch(app.playAgain().child("selectBtn"));

    // The restart leaves the root playing from frame 1, whereas the main-menu button in the next
    // test goes straight to frame 38. The menu is therefore reached only after toMainMenu has run
    // below.
    Clip& root = app.runtime().root();
    EXPECT_EQ(root.frame(), 1);
    EXPECT_TRUE(root.playing());
    EXPECT_EQ(app.find("playRandom"), nullptr);
    EXPECT_THAT(app.heard(from), IsEmpty());  // no click
    const auto written = app.recordsWritten(from);
    EXPECT_EQ(written.size(), 15u);
    EXPECT_THAT(written, ::testing::Contains("myExtraGameCount=1"));

    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    EXPECT_EQ(root.label(), "MainMenuGame");
    EXPECT_EQ(app.field("extraGameCount"), "1");
    EXPECT_EQ(app.platform().store().get("myExtraGameCount", "gameinfo"), "1");

    // A new visit starts a fresh board whose watcher watches from its start.
    ASSERT_NO_FATAL_FAILURE(app.enter(3));
    EXPECT_EQ(app.field("extraGameCount"), "2");
    EXPECT_EQ(app.watcher().frame(), 1);
    EXPECT_FALSE(app.playAgain().visible());
}

TEST_F(AfterTheWin, TheMainMenuButtonStillClicksSavesAndLeaves) {
    const auto from = app.mark();
    app.touch(app.clip("playRandom/mymenu_btn/selectBtn"));
    EXPECT_EQ(app.runtime().root().frame(), 38);
    EXPECT_EQ(app.find("playRandom"), nullptr);
    EXPECT_THAT(app.heard(from), ElementsAre(Heard{app.now(), "BubblePopSound"}));
    EXPECT_THAT(app.recordsWritten(from), ::testing::Contains("myExtraGameCount=1"));
}

TEST(MainMenuButton, ClicksSavesTheVisitCountedOnEntryAndShowsTheMainMenu) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter(2));
    EXPECT_EQ(app.clip("playRandom/mymenu_btn").type().name(), kMainMenuButton);
    app.turnUp('G', 1);
    // Marked after the card is turned up, so the card's own sound stays out of the list checked
    // below.
    const auto from = app.mark();
    app.touch(app.clip("playRandom/mymenu_btn/selectBtn"));

    Clip& root = app.runtime().root();
    EXPECT_EQ(root.frame(), 38);
    EXPECT_FALSE(root.playing());
    EXPECT_EQ(app.find("playRandom"), nullptr);
    EXPECT_THAT(app.heard(from), ElementsAre(Heard{app.now(), "BubblePopSound"}));
    const auto written = app.recordsWritten(from);
    EXPECT_EQ(written.size(), 15u);
    EXPECT_THAT(written, ::testing::Contains("myExtraGameCount=1"));
    EXPECT_EQ(app.platform().store().get("myExtraGameCount", "gameinfo"), "1");
    // Nothing of the game runs on: the main menu takes taps again.
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
}

TEST(MainMenuButton, WorksFromTheMomentTheBoardShows) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.queueRandom(0.0);
    app.queueRandom(0.0);
    // Goes in without app.enter, so that the menu button is tapped just four ticks after the board
    // is chosen.
    ASSERT_TRUE(app.tap("BtnAccess_6"));
    app.tick(4);
    ASSERT_TRUE(app.tap(kMainMenuHandler));
    EXPECT_EQ(app.runtime().root().frame(), 38);
    EXPECT_EQ(app.platform().store().get("myExtraGameCount", "gameinfo"), "1");
}

} // namespace
} // namespace qv::cards::test
