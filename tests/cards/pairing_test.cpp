// Turning cards, the pairing rule, the lock of a found pair and the turn back after a mismatch.
// Board 1 lays out A, B, C, D, E and F.

#include "tests/cards/cards_app.h"

#include <gmock/gmock.h>

namespace qv::cards::test {
namespace {

using ::testing::ElementsAre;

// Drives real taps on board 1 and reads the results from the card frames, the reset clips and the
// text counters, which hold strings, hence the comparisons with "0" and "-1".
class Pairing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter(1));
    }
    // Turns slot 1 and then slot 2 and checks the lock. The assertion ends only this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too. No other card may be open
    // when it starts.
    void findPair(char letter) {
        app.turnUp(letter, 1);
        app.turnUp(letter, 2);
        ASSERT_EQ(app.reset(letter, 1).frame(), kResetLocked);
    }
    // Takes in the letters that have no card on the board, so one comparison with 26 zeros also
    // catches a stray count there.
    std::vector<std::string> pairCounters() {
        std::vector<std::string> out;
        for (char l = 'A'; l <= 'Z'; ++l) out.push_back(app.counter(l));
        return out;
    }
    CardsApp app;
};

TEST_F(Pairing, ATappedCardSaysItsNameOnceTurnsOverAndWaitsFaceUpAsTheFirstOpenCard) {
    const auto from = app.mark();
    const auto tapped = app.now();
    app.tapCard('C', 2);
    EXPECT_EQ(app.card('C', 2).frame(), kCardTurnFirst);
    // The button is gone from the first turning frame on, which is why a second tap finds nothing
    // to press.
    EXPECT_EQ(app.card('C', 2).findChild(kCardButton), nullptr);
    EXPECT_EQ(app.clip("myGameSound/mySoundsA_Z").label(), "soundSFX_highC");
    app.tick(kCardFaceUp - kCardTurnFirst);
    EXPECT_EQ(app.card('C', 2).frame(), kCardFaceUp);
    EXPECT_FALSE(app.card('C', 2).playing());
    // The name at once, the card's pop a frame later, nothing more.
    EXPECT_THAT(app.heard(from), ElementsAre(Heard{tapped, "SFXsound_highC"}, Heard{tapped + 1, "CardsPop"}));
    // One open card leaves its letter at 1 and the total at -1. This is the state in which the
    // next card to come face up is judged.
    EXPECT_EQ(app.counter('C'), "1");
    EXPECT_EQ(app.total(), "-1");
    EXPECT_EQ(app.found(), "0");
    // An open first card has no time limit here: thirty idle ticks neither turn it back nor start
    // a feedback run.
    app.tick(30);
    EXPECT_EQ(app.card('C', 2).frame(), kCardFaceUp);
    EXPECT_EQ(app.feedback().frame(), kFeedbackRest);
}

TEST_F(Pairing, ACardThatIsTurningOrFaceUpTakesNoTap) {
    app.tapCard('A', 1);
    app.tick(3);
    // Marked after the name and the click of the first tap have sounded, so anything heard from
    // here on would come from the ignored taps.
    const auto from = app.mark();
    app.tapCard('A', 1);
    EXPECT_EQ(app.card('A', 1).frame(), kCardTurnFirst + 3);
    app.tick(7);
    app.tapCard('A', 1);
    app.tick();
    EXPECT_EQ(app.card('A', 1).frame(), kCardFaceUp);
    EXPECT_THAT(app.heard(from), ElementsAre());
    // Still 1: the tap on the open card did not count it again as its own partner.
    EXPECT_EQ(app.counter('A'), "1");
}

struct PairOrder {
    int first;
    int second;
};

// Runs in both orders because either slot may hold the card that completes the pair and must then
// lock both.
class FoundPair : public Pairing, public ::testing::WithParamInterface<PairOrder> {};

TEST_P(FoundPair, LocksBothCardsFaceUpCountsThePairAndShowsTheRightAnswer) {
    const auto [first, second] = GetParam();
    app.turnUp('D', first);
    ASSERT_EQ(app.counter('D'), "1");
    ASSERT_EQ(app.total(), "-1");
    app.turnUp('D', second);
    // The lock has set the counter and the total back to 0 within the second card's action.
    EXPECT_EQ(app.counter('D'), "0");
    EXPECT_EQ(app.total(), "0");
    EXPECT_EQ(app.found(), "1");
    EXPECT_EQ(app.reset('D', 1).frame(), kResetLocked);
    EXPECT_EQ(app.reset('D', 2).frame(), kResetLocked);
    EXPECT_EQ(app.feedback().frame(), kRightRunFirst);
    // Long enough for the right-answer run to end and return to rest, so the checks below see the
    // settled state.
    app.tick(60);
    EXPECT_EQ(app.card('D', 1).frame(), kCardFaceUp);
    EXPECT_EQ(app.card('D', 2).frame(), kCardFaceUp);
    EXPECT_EQ(app.feedback().frame(), kFeedbackRest);
    EXPECT_EQ(app.counter('D'), "0");
    EXPECT_EQ(app.card('A', 1).frame(), kCardFaceDown);  // no mismatch step ran
}

INSTANTIATE_TEST_SUITE_P(EitherSlotFirst, FoundPair, ::testing::Values(PairOrder{1, 2}, PairOrder{2, 1}),
                         [](const auto& item) { return "Slot" + std::to_string(item.param.first) + "First"; });

// The parameter is how many pairs are found beforehand: 0 gives none, 1 gives E, 2 gives E and F.
// A and B stay free for the mismatch and C as an untouched letter.
class Mismatch : public Pairing, public ::testing::WithParamInterface<int> {};

TEST_P(Mismatch, TurnsEveryLetterNotFoundBackAndLeavesFoundPairsLocked) {
    const std::string foundFirst = std::string("EF").substr(0, static_cast<std::size_t>(GetParam()));
    for (char l : foundFirst) ASSERT_NO_FATAL_FAILURE(findPair(l));
    // Lets the last pair's cheer get past its 13-frame wait before the next try begins.
    app.tick(20);

    app.turnUp('A', 1);
    const auto from = app.mark();
    app.turnUp('B', 2);
    const auto h = app.now();
    // Within the second card's action: every counter back to 0, both letters turned back.
    EXPECT_EQ(pairCounters(), std::vector<std::string>(26, "0"));
    EXPECT_EQ(app.total(), "0");
    EXPECT_EQ(app.card('A', 1).frame(), 1);
    EXPECT_EQ(app.card('A', 2).frame(), 1);
    EXPECT_EQ(app.card('B', 1).frame(), 1);
    // The card that completes the mismatch is the exception: it plays the flip-back, while its
    // partner and the first open card go straight to frame 1.
    EXPECT_EQ(app.card('B', 2).frame(), kCardFlipBack);
    EXPECT_TRUE(app.card('B', 2).playing());
    EXPECT_EQ(app.card('C', 1).frame(), 1);  // a face-down card replays its entrance
    EXPECT_EQ(app.feedback().frame(), kWrongRunFirst);
    for (char l : foundFirst) {
        EXPECT_EQ(app.card(l, 1).frame(), kCardFaceUp) << l;
        EXPECT_EQ(app.card(l, 2).frame(), kCardFaceUp) << l;
        EXPECT_EQ(app.reset(l, 1).frame(), kResetLocked) << l;
        EXPECT_EQ(app.reset(l, 2).frame(), kResetLocked) << l;
    }
    EXPECT_EQ(app.found(), std::to_string(foundFirst.size()));

    // The flip-back ends on frame 25, eight frames on, and sends both cards of its letter back.
    app.tick(kCardFlipBackEnd - kCardFlipBack - 1);
    EXPECT_EQ(app.card('B', 2).frame(), kCardFlipBackEnd - 1);
    app.tick();
    // B1 was back at rest four ticks after the mismatch; the end of B2's flip-back sends it
    // through the entrance a second time.
    EXPECT_EQ(app.card('B', 1).frame(), 1);
    EXPECT_EQ(app.card('B', 2).frame(), 1);
    app.tick(kCardFaceDown - 1);
    for (char l : std::string("ABCDEF")) {
        if (foundFirst.find(l) != std::string::npos) continue;
        EXPECT_EQ(app.card(l, 1).frame(), kCardFaceDown) << l;
        EXPECT_EQ(app.card(l, 2).frame(), kCardFaceDown) << l;
        EXPECT_EQ(app.reset(l, 1).frame(), kResetOpen) << l;
    }
    // "OhNO" once, thirteen frames after the mismatch.
    app.tick(5);
    // The ticks since h add up to 7 + 1 + 4 + 5 = 17, past the 13 the sound waits.
    EXPECT_THAT(app.heard(from, "ohNO"), ElementsAre(Heard{h + 13, "ohNO"}));
}

INSTANTIATE_TEST_SUITE_P(WithFoundPairs, Mismatch, ::testing::Values(0, 1, 2));

// Board 2 lays out G, H, I, K, N and O: the step passes over A to F, J, L and M on its way.
TEST(MismatchStep, PassesOverLettersWithoutACardAndGoesOnWithTheNext) {
    CardsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter(2));
    app.turnUp('N', 2);
    app.turnUp('O', 1);
    for (char l : std::string("GHIKNO")) {
        EXPECT_EQ(app.reset(l, 1).frame(), kResetOpen) << l;
        EXPECT_EQ(app.card(l, 1).frame(), l == 'O' ? kCardFlipBack : 1) << l;
        EXPECT_EQ(app.card(l, 2).frame(), 1) << l;
        EXPECT_EQ(app.counter(l), "0") << l;
    }
    EXPECT_EQ(app.total(), "0");
    // Eight ticks finish O1's flip-back and put both O cards on frame 1; four more bring them to
    // rest.
    app.tick(kCardFlipBackEnd - kCardFlipBack + kCardFaceDown - 1);
    EXPECT_TRUE(app.allFaceDown());
}

// C1 is tapped three ticks after B1, so it is three frames short of lying face up when B1
// completes the mismatch. Were it left turning, it would open just after the counters were cleared
// and count as a first card.
TEST_F(Pairing, AThirdCardStillTurningAtAMismatchGoesBackWithTheRest) {
    app.turnUp('A', 1);
    app.tapCard('B', 1);
    app.tick(3);
    app.tapCard('C', 1);
    app.tick(7);  // B1 face up: mismatch; C1 on its frame 13
    ASSERT_EQ(app.feedback().frame(), kWrongRunFirst);
    EXPECT_EQ(app.card('C', 1).frame(), 1);
    app.tick(20);
    EXPECT_TRUE(app.allFaceDown());
    EXPECT_EQ(pairCounters(), std::vector<std::string>(26, "0"));
    EXPECT_EQ(app.total(), "0");
}

// The same timing as above, but with a pair: the lock leaves C1 turning. It comes face up three
// ticks later, when the total is already back at 0, and so counts as a first card.
TEST_F(Pairing, AThirdCardAfterAFoundPairIsTheFirstOpenCardOfTheNextTry) {
    app.turnUp('A', 1);
    app.tapCard('A', 2);
    app.tick(3);
    app.tapCard('C', 1);
    app.tick(7);
    ASSERT_EQ(app.found(), "1");
    app.tick(3);
    EXPECT_EQ(app.card('C', 1).frame(), kCardFaceUp);
    EXPECT_EQ(app.counter('C'), "1");
    EXPECT_EQ(app.total(), "-1");
}

// B1 is tapped at the first moment it rests again, four ticks after the mismatch. B2's flip-back
// ends four ticks later, before B1's ten-tick turn is over, and sends B1 back uncounted.
TEST_F(Pairing, ThePartnerOfTheSecondOpenCardTappedDuringItsFlipBackNeverLiesFaceUp) {
    app.turnUp('A', 1);
    app.turnUp('B', 2);
    app.tick(kCardFaceDown - 1);
    ASSERT_EQ(app.card('B', 1).frame(), kCardFaceDown);
    app.tapCard('B', 1);
    app.tick(4);  // B2's frame 25
    EXPECT_EQ(app.card('B', 1).frame(), 1);
    EXPECT_EQ(app.counter('B'), "0");
    app.tick(20);
    EXPECT_TRUE(app.allFaceDown());
    EXPECT_EQ(app.counter('B'), "0");
    EXPECT_EQ(app.total(), "0");
}

TEST_F(Pairing, LettersWithoutCardsKeepTheirCountersAtZeroThroughAWholeGame) {
    // Each pair starts on the tick the previous one locked: the right-answer run does not hold up
    // the next tap.
    for (char l : std::string("ABCDE")) ASSERT_NO_FATAL_FAILURE(findPair(l));
    app.turnUp('F', 1);
    // Tapped between F1 and F2 on purpose: had it counted as an open card, it would have made a
    // mismatch with F1 and F would not be found.
    app.turnUp('A', 1);  // already found: takes no tap
    app.turnUp('F', 2);
    EXPECT_EQ(app.found(), "6");
    for (char l : std::string("GHIJKLMNOPQRSTUVWXYZ")) EXPECT_EQ(app.counter(l), "0") << l;
    for (char l : std::string("ABCDEF")) {
        EXPECT_EQ(app.card(l, 1).frame(), kCardFaceUp) << l;
        EXPECT_EQ(app.card(l, 2).frame(), kCardFaceUp) << l;
    }
}

} // namespace
} // namespace qv::cards::test
