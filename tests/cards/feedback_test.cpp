// The feedback clip's runs, the cheer drawn for a found pair, the card click, and how their
// requests meet in the card bank's 13-frame wait. Board 1 lays out A, B, C, D, E and F.

#include "cards/feedback.h"
#include "tests/cards/cards_app.h"

#include <gmock/gmock.h>

namespace qv::cards::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a fresh app resting on board 1. The tests read the clock right after turnUp
// returns, which is the tick on which the second card came face up and its verdict was asked for,
// and count the delayed sounds from there.
class Feedback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter(1));
    }
    // Finds the cheer by its type among the feedback clip's children and gives null when none
    // stands there. The pointer is borrowed from the clip tree, so ask again after a tick instead
    // of keeping it.
    const Clip* cheer() const {
        for (const auto& c : app.feedback().children())
            if (c->type().name() == kCheerType) return c.get();
        return nullptr;
    }
    bool openingTextShown() const { return app.feedback().child(kOpeningText).visible(); }
    // Heard since `from`, only the card bank's delayed sounds.
    std::vector<Heard> verdicts(std::size_t from) {
        // Drops card names and clicks, so ElementsAre and IsEmpty on the result also fail on an
        // extra or repeated verdict sound.
        std::vector<Heard> out;
        for (const Heard& h : app.heard(from))
            if (h.recording == "YouWin" || h.recording == "Excellent" || h.recording == "ohNO" ||
                h.recording == "youWinSound")
                out.push_back(h);
        return out;
    }
    CardsApp app;
};

// One draw: the cheer's frame, the label it sends the card bank to, and the recording heard.
// Different frames may share a label (2 and 7), and different labels a recording (1 and 3).
struct CheerCase {
    int frame;
    const char* label;
    const char* recording;
};

class CheerDraw : public Feedback, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(CheerDraw, AFoundPairAsksTheDrawnCheerWhichSoundsThirteenFramesLater) {
    const CheerCase& c = GetParam();
    // Queued before either card is tapped, so the number reaches the cheer only if turning the
    // cards draws none.
    app.queueRandom(pickOf(c.frame, kCheerFrames));
    app.turnUp('E', 2);
    const auto from = app.mark();
    app.turnUp('E', 1);
    const auto h = app.now();
    ASSERT_NE(cheer(), nullptr);
    EXPECT_EQ(cheer()->frame(), c.frame);
    EXPECT_EQ(app.cardBank().label(), c.label);
    app.tick(1);
    EXPECT_EQ(cheer(), nullptr);  // it stands on the run's first frame only
    app.tick(15);
    EXPECT_THAT(verdicts(from), ElementsAre(Heard{h + 13, c.recording}));
}

INSTANTIATE_TEST_SUITE_P(Frames, CheerDraw,
                         ::testing::Values(CheerCase{1, "HaHa", "YouWin"}, CheerCase{2, "Excellent", "Excellent"},
                                           CheerCase{3, "Wonderful", "YouWin"}, CheerCase{4, "theBest", "YouWin"},
                                           CheerCase{5, "Yes", "YouWin"}, CheerCase{7, "Excellent", "Excellent"},
                                           CheerCase{11, "theBest", "YouWin"}),
                         [](const auto& item) { return "Frame" + std::to_string(item.param.frame); });

// The wrong-answer run stands in for any first verdict: A1 alone leaves the text up, and B1, face
// up as a mismatch, hides it.
TEST_F(Feedback, TheOpeningTextShowsUntilTheFirstVerdictAndNeverAgain) {
    EXPECT_TRUE(openingTextShown());
    EXPECT_EQ(app.feedback().frame(), kFeedbackRest);
    app.turnUp('A', 1);
    EXPECT_TRUE(openingTextShown());
    app.turnUp('B', 1);
    EXPECT_FALSE(openingTextShown());
    // The wrong-answer run plays its 35 frames and returns through 1 to 4 to rest.
    app.tick(kWrongRunLast - kWrongRunFirst);
    // The tick that reaches the run's last frame already ends on frame 1, so last minus first
    // ticks are enough.
    EXPECT_EQ(app.feedback().frame(), 1);
    app.tick(kFeedbackRest - 1);
    EXPECT_EQ(app.feedback().frame(), kFeedbackRest);
    EXPECT_FALSE(app.feedback().playing());
    EXPECT_FALSE(openingTextShown());
}

// The cheer asked at h is due at h + 13. C1, tapped at h + 4, asks for its click, heard at h + 5,
// and the waiting cheer is lost.
TEST_F(Feedback, ACardTurnedWhileACheerWaitsReplacesItWithTheClick) {
    app.turnUp('A', 1);
    const auto from = app.mark();
    app.turnUp('A', 2);
    const auto h = app.now();
    app.tick(4);
    app.tapCard('C', 1);
    app.tick(20);
    EXPECT_THAT(verdicts(from), IsEmpty());
    // A2 was tapped ten ticks before h, so its own click falls on h - 9.
    EXPECT_THAT(app.heard(from, "CardsPop"), ElementsAre(Heard{h - 9, "CardsPop"}, Heard{h + 5, "CardsPop"}));
}

TEST_F(Feedback, AMismatchWhileACheerWaitsReplacesItWithOhNOAndTheFoundPairStays) {
    app.turnUp('A', 1);
    const auto from = app.mark();
    app.tapCard('A', 2);
    app.tick();
    app.tapCard('B', 1);  // comes face up one frame after the pair: the next try's first card
    app.tick();
    app.tapCard('C', 1);  // one more frame on: a mismatch with B1
    // The two single ticks above count towards A2's ten-frame turn, so eight more bring it face
    // up. B1 follows one tick later and C1 two ticks later.
    app.tick(kCardFaceUp - kCardTurnFirst - 2);
    const auto pair = app.now();
    ASSERT_EQ(app.found(), "1");
    app.tick(2);
    ASSERT_EQ(app.feedback().frame(), kWrongRunFirst);
    EXPECT_EQ(app.card('A', 1).frame(), kCardFaceUp);
    EXPECT_EQ(app.card('A', 2).frame(), kCardFaceUp);
    app.tick(20);
    // The cheer would have sounded at pair + 13. The mismatch at pair + 2 starts a new wait, so
    // one sound comes, at pair + 15.
    EXPECT_THAT(verdicts(from), ElementsAre(Heard{pair + 2 + 13, "ohNO"}));
}

TEST_F(Feedback, AFoundPairDuringTheWrongAnswerRunBringsAFreshCheer) {
    app.turnUp('A', 1);
    app.turnUp('B', 1);
    const auto mismatch = app.now();
    // The mismatch also sent the C cards to frame 1; they take taps again once back on their
    // resting frame.
    app.tick(kCardFaceDown - 1);
    app.queueRandom(pickOf(2, kCheerFrames));
    const auto from = app.mark();
    app.turnUp('C', 1);
    app.turnUp('C', 2);
    const auto h = app.now();
    // Guards the setup: C1 and C2 need 4 + 10 + 10 = 24 ticks, fewer than the run's 34, so the
    // pair really lands while the wrong-answer run is playing.
    ASSERT_LT(h - mismatch, static_cast<std::uint64_t>(kWrongRunLast - kWrongRunFirst));
    EXPECT_EQ(app.feedback().frame(), kRightRunFirst);
    ASSERT_NE(cheer(), nullptr);
    EXPECT_EQ(cheer()->frame(), 2);
    app.tick(15);
    // The mismatch's own sound was due 13 frames after it, but C1's click, 5 frames after it, had
    // already taken its place.
    EXPECT_THAT(verdicts(from), ElementsAre(Heard{h + 13, "Excellent"}));
}

TEST_F(Feedback, TheCardClickComesAFrameAfterTheTapAndEachTurnBringsANewOne) {
    const auto from = app.mark();
    const auto tapped = app.now();
    app.tapCard('F', 1);
    app.tick(kCardFaceUp - kCardTurnFirst);
    app.tapCard('F', 2);
    app.tick(kCardFaceUp - kCardTurnFirst);
    // F1's turn takes ten ticks, so F2 is tapped at tapped + 10 and clicks one tick later.
    EXPECT_THAT(app.heard(from, "CardsPop"),
                ElementsAre(Heard{tapped + 1, "CardsPop"}, Heard{tapped + 11, "CardsPop"}));
}

} // namespace
} // namespace qv::cards::test
