// Entering the card game: the board drawn for the visit, the visit counted, the cards' entrance.

#include "tests/cards/cards_app.h"

#include <gmock/gmock.h>

namespace qv::cards::test {
namespace {

class BoardDraw : public ::testing::TestWithParam<int> {};

TEST_P(BoardDraw, TheRestartDrawsTheBoardOfTheVisitWithItsTwelveCardsFaceDown) {
    const int k = GetParam();
    const Board& expected = kBoards[static_cast<std::size_t>(k - 1)];
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    // The draw as the chooser comes on screen is replaced by the one at the restart.
    ASSERT_NO_FATAL_FAILURE(app.enter(k, k % kChooserFrames + 1));

    EXPECT_EQ(app.clip("playRandom").frame(), k);
    EXPECT_FALSE(app.clip("playRandom").playing());
    EXPECT_EQ(app.board().type().name(), expected.type);
    for (int place = 0; place < kBoardPlaces; ++place) {
        const char letter = expected.places[static_cast<std::size_t>(place)];
        const int slot = slotAt(expected, place);
        SCOPED_TRACE(slotName(letter, slot));
        const Clip& c = app.card(letter, slot);
        EXPECT_EQ(c.type().name(), cardLetter(letter)->cardClass);
        EXPECT_TRUE(c.findChild(kCardButton)->boundTo(cardLetter(letter)->tapHandler));
        EXPECT_EQ(c.child(kResetClip).type().name(), cardLetter(letter)->resetClass);
    }
    int cards = 0;
    for (const auto& c : app.board().children()) cards += c->name().rfind("cardMovie_", 0) == 0;
    EXPECT_EQ(cards, kBoardPlaces);
    // The counters are there, hidden and at 0; so is the play-again button.
    for (char l = 'A'; l <= 'Z'; ++l) {
        EXPECT_EQ(app.counter(l), "0") << l;
        EXPECT_FALSE(app.board().child(pairCounterName(l)).visible()) << l;
    }
    EXPECT_EQ(app.total(), "0");
    EXPECT_EQ(app.found(), "0");
    EXPECT_FALSE(app.playAgain().visible());
    EXPECT_EQ(app.field("extraGameCount"), "1");
}

INSTANTIATE_TEST_SUITE_P(EachOfTheSix, BoardDraw, ::testing::Range(1, kChooserFrames + 1));

TEST(Entry, TheRestartDrawsAnewWhenTheChooserAlreadyRestsOnItsFirstFrame) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.queueRandom(0.0);
    app.queueRandom(0.0);
    app.queueRandom(pickOf(4, kChooserFrames));  // must stay unused by the visit
    ASSERT_TRUE(app.tap("BtnAccess_6"));
    const Clip* entered = &app.board();
    app.tick(4);
    EXPECT_EQ(app.runtime().root().frame(), 68);
    EXPECT_EQ(app.clip("playRandom").frame(), 1);
    // Both draws gave the first board: it is the same instance, and the third number is left.
    EXPECT_EQ(&app.board(), entered);
    EXPECT_EQ(app.platform().random.next(), pickOf(4, kChooserFrames));
}

TEST(Entry, EachVisitCountsOnceOnTheStopFrameAndStartsAFreshBoard) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.queueRandom(pickOf(2, kChooserFrames));
    app.queueRandom(pickOf(5, kChooserFrames));
    ASSERT_TRUE(app.tap("BtnAccess_6"));
    app.tick(3);
    EXPECT_EQ(app.field("extraGameCount"), "0");
    EXPECT_EQ(app.board().type().name(), kBoards[4].type);
    app.tick();
    EXPECT_EQ(app.field("extraGameCount"), "1");
    app.tick(30);
    EXPECT_EQ(app.field("extraGameCount"), "1");

    // A found pair on this visit is not carried into the next one.
    ASSERT_NO_FATAL_FAILURE(app.turnUp('B', 1));
    ASSERT_NO_FATAL_FAILURE(app.turnUp('B', 2));
    ASSERT_EQ(app.found(), "1");
    ASSERT_TRUE(app.tap(kMainMenuHandler));
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter(5));
    EXPECT_EQ(app.field("extraGameCount"), "2");
    EXPECT_EQ(app.found(), "0");
    EXPECT_EQ(app.card('B', 1).frame(), kCardFaceDown);
    EXPECT_EQ(app.reset('B', 1).frame(), kResetOpen);
}

TEST(Entry, TapsDuringTheCardsEntranceDoNothing) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.queueRandom(0.0);
    app.queueRandom(0.0);
    ASSERT_TRUE(app.tap("BtnAccess_6"));
    app.tick(3);  // the root restarts the chooser; board 1 stays, its cards on frame 4
    ASSERT_EQ(app.card('A', 1).frame(), 4);
    const auto from = app.mark();
    app.tapCard('A', 1);
    EXPECT_EQ(app.card('A', 1).frame(), 4);
    app.tick();
    EXPECT_EQ(app.card('A', 1).frame(), kCardFaceDown);
    EXPECT_TRUE(app.heard(from).empty());
    // From its resting frame on the card takes the tap.
    app.tapCard('A', 1);
    EXPECT_EQ(app.card('A', 1).frame(), kCardTurnFirst);
}

} // namespace
} // namespace qv::cards::test
