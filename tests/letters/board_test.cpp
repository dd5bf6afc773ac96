// The letter board: entering, the letter-pair page and its lit keys, leaving a letter section, the main-menu button,
// the count, and where its buttons take taps.

#include "tests/letters/letters_app.h"

#include "engine/runtime.h"
#include "letters/letter_board.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace qv::letters::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::array<const char*, 17> kPairs{"AI", "AR", "CH", "CK", "EE", "ER", "IE", "NG", "OA",
                                             "OI", "OO", "OR", "OU", "QU", "SH", "TH", "UE"};

class LetterBoard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.toMainMenu()); }
    LettersApp app;
};

TEST_F(LetterBoard, EnteringPlaysFourFramesIntoTheGridWithoutCountingOrSound) {
    const std::size_t mark = app.mark();
    app.mustTap("BtnAccess_1");
    Clip* board = app.board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->frame(), 1);
    EXPECT_EQ(board->label(), "mySounds");

    // Frames 2 to 4 take no letter press.
    for (int f = 2; f <= 4; ++f) {
        app.tick();
        EXPECT_EQ(board->frame(), f);
        EXPECT_TRUE(board->playing());
        EXPECT_FALSE(app.tap("myBtnAlphabetLetters_A")) << "frame " << f;
    }
    app.tick();
    EXPECT_EQ(board->frame(), 5);
    EXPECT_FALSE(board->playing());
    app.tick(10);
    EXPECT_EQ(board->frame(), 5);

    for (char l = 'A'; l <= 'Z'; ++l) EXPECT_NE(app.button(std::string("myBtnAlphabetLetters_") + l), nullptr) << l;
    EXPECT_NE(app.button("nwSoundBackBtn"), nullptr);
    EXPECT_NE(app.button("myMainMenuSounds"), nullptr);
    EXPECT_EQ(app.soundCount(), "0");
    EXPECT_THAT(app.sounds(mark), IsEmpty());
}

TEST_F(LetterBoard, ThePairPageCountsEachOpeningAndItsButtonsOnlyAskTheirPairSound) {
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    Clip* board = app.board();

    std::size_t mark = app.mark();
    app.mustTap("nwSoundBackBtn");
    EXPECT_THAT(app.sounds(mark), ElementsAre(kClick));
    EXPECT_EQ(app.soundCount(), "1");
    // A jump and stop onto frame 6, whose action plays on.
    EXPECT_EQ(board->frame(), 6);
    EXPECT_EQ(board->label(), "myDoubleSounds");
    EXPECT_TRUE(board->playing());
    app.tick(3);
    EXPECT_FALSE(app.tap("myBtnAlphabetLetters_CH"));  // bound from frame 10 on
    app.tick();
    EXPECT_EQ(board->frame(), 10);
    EXPECT_FALSE(board->playing());

    // Each key lights with its sound; the pair bank's next sound puts out the one before, which
    // still plays (headless sounds last until a stop-all).
    const auto litKeys = [&] {
        std::vector<std::string> lit;
        app.runtime().forEachClip([&](Clip& c) {
            if (c.type().lit(c)) lit.push_back(c.type().name());
        });
        return lit;
    };
    for (const char* pair : kPairs) {
        SCOPED_TRACE(pair);
        mark = app.mark();
        app.mustTap(std::string("myBtnAlphabetLetters_") + pair);
        EXPECT_THAT(app.sounds(mark), ElementsAre(std::string("SFXsound_") + pair));
        EXPECT_EQ(app.soundCount(), "1");
        EXPECT_EQ(board->frame(), 10);
        app.tick(2);
        EXPECT_THAT(litKeys(), ElementsAre(pairButtonType(pair)));
    }

    // Back to the grid, which plays its four frames again, and a second opening counts again.
    mark = app.mark();
    app.mustTap("nwSoundNextBtn");
    EXPECT_THAT(app.sounds(mark), ElementsAre(kClick));
    EXPECT_EQ(board->frame(), 1);
    app.tick(4);
    EXPECT_EQ(board->frame(), 5);
    EXPECT_EQ(app.soundCount(), "1");
    app.mustTap("nwSoundBackBtn");
    EXPECT_EQ(app.soundCount(), "2");
}

// Moments of the page's sequence, in ticks after the letter press.
class LetterBackDuringTheSequence : public LetterBoard, public ::testing::WithParamInterface<int> {};

TEST_P(LetterBackDuringTheSequence, ClicksTakesThePageAwayAndNothingMoreIsAsked) {
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    app.mustTap("myBtnAlphabetLetters_G");
    app.tick(GetParam());

    const std::size_t mark = app.mark();
    app.mustTap("soundsBackBtn1");
    EXPECT_THAT(app.sounds(mark), ElementsAre(kClick));
    Clip* board = app.board();
    EXPECT_EQ(board->frame(), 1);
    EXPECT_TRUE(board->playing());
    EXPECT_EQ(app.page(), nullptr);

    app.tick(120);
    EXPECT_THAT(app.sounds(mark), ElementsAre(kClick));
    EXPECT_EQ(board->frame(), 5);
    EXPECT_EQ(app.soundCount(), "1");

    // The same letter again starts a new page from the letter's name.
    const std::size_t again = app.mark();
    app.mustTap("myBtnAlphabetLetters_G");
    EXPECT_THAT(app.sounds(again), ElementsAre("SFXsound_highG"));
    EXPECT_EQ(app.page()->frame(), 6);
    EXPECT_EQ(app.soundCount(), "2");
}

INSTANTIATE_TEST_SUITE_P(Moments, LetterBackDuringTheSequence, ::testing::Values(0, 3, 4, 24, 50, 82));

TEST_F(LetterBoard, TheLetterBackButtonFromARestingPageReturnsToTheGrid) {
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    app.mustTap("myBtnAlphabetLetters_K");
    app.tick(100);
    app.mustTap("soundsBackBtn1");
    app.tick(4);
    EXPECT_EQ(app.board()->frame(), 5);
    EXPECT_NE(app.button("myBtnAlphabetLetters_K"), nullptr);
}

TEST_F(LetterBoard, LeavingAtOnceSavesTheUnchangedCount) {
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    const std::size_t mark = app.mark();
    app.mustTap("myMainMenuSounds");
    EXPECT_THAT(app.sounds(mark), ElementsAre(kClick));
    EXPECT_THAT(app.recordsWritten(mark, "gameinfo"), Contains("mySoundCount=0"));
    EXPECT_EQ(app.runtime().root().frame(), 38);
}

TEST_F(LetterBoard, ALetterCountsExactlyOneAfterTheGridWasEnteredFiveTimes) {
    // Three times from the main menu, twice back from the letter-pair page.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(app.enterGrid());
        app.mustTap("myMainMenuSounds");
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    }
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    for (int i = 0; i < 2; ++i) {
        app.mustTap("nwSoundBackBtn");
        app.tick(4);
        app.mustTap("nwSoundNextBtn");
        app.tick(4);
    }
    ASSERT_EQ(app.board()->frame(), 5);
    const std::string before = app.soundCount();
    ASSERT_EQ(before, "2");

    const std::size_t mark = app.mark();
    app.mustTap("myBtnAlphabetLetters_E");
    EXPECT_EQ(app.soundCount(), "3");
    EXPECT_THAT(app.sounds(mark), ElementsAre("SFXsound_highE"));
}

// Every bound button on a resting screen lies on the stage and is the one a press at its centre hits.
void expectButtonsTakeTheirOwnTaps(LettersApp& app, std::size_t expected) {
    std::vector<Clip*> buttons;
    app.runtime().forEachClip([&](Clip& c) {
        if (c.bound() && c.shown()) buttons.push_back(&c);
    });
    EXPECT_EQ(buttons.size(), expected);
    for (Clip* b : buttons) {
        SCOPED_TRACE(b->pathText());
        const auto box = b->bounds();
        ASSERT_TRUE(box.has_value());
        EXPECT_GE(box->x, 0);
        EXPECT_GE(box->y, 0);
        EXPECT_LE(box->right(), kStageWidth);
        EXPECT_LE(box->bottom(), kStageHeight);
        EXPECT_EQ(app.runtime().buttonAt({box->x + box->w / 2, box->y + box->h / 2}), b);
    }
}

TEST_F(LetterBoard, EveryButtonTakesTapsAtItsOwnPlace) {
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    {
        SCOPED_TRACE("letter grid");
        expectButtonsTakeTheirOwnTaps(app, 26 + 2);
    }
    app.mustTap("nwSoundBackBtn");
    app.tick(4);
    {
        SCOPED_TRACE("letter-pair page");
        expectButtonsTakeTheirOwnTaps(app, 17 + 1);
    }
    app.mustTap("nwSoundNextBtn");
    app.tick(4);

    // A real press and release on Q's button leads to Q's section.
    ASSERT_NO_FATAL_FAILURE(app.pressButton("myBtnAlphabetLetters_Q"));
    EXPECT_EQ(app.board()->label(), "LQ");
    EXPECT_EQ(app.board()->frame(), 91);
    app.tick(100);
    {
        SCOPED_TRACE("letter page at rest");
        expectButtonsTakeTheirOwnTaps(app, 3);
    }
}

} // namespace
} // namespace qv::letters::test
