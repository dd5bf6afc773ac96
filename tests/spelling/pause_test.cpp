// The pause of a spelling level on "ARM" devices and the continue button.

#include "tests/spelling/spelling_app.h"

#include "spelling/level_boards.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv::spelling::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Event {
    const char* name;
    std::function<void(SpellingApp&)> send;
};

void PrintTo(const Event& e, std::ostream* os) { *os << e.name; }

const Event kEvents[] = {
    {"activation", [](SpellingApp& a) { a.activate(); }},
    {"deactivation", [](SpellingApp& a) { a.deactivate(); }},
    {"back key", [](SpellingApp& a) { a.key(Key::Back); }},
};

// The root's guard answers first, then the levels' guard.
const std::vector<std::string> kBothGuards{"stop-all", "keep-awake", "stop-all", "keep-awake"};

class Pause : public ::testing::Test {
protected:
    Pause() : app("ARM") {}
    // Level 46's first word ("bent"), `ticks` after its sound frame.
    void spelling(int ticks) {
        ASSERT_NO_FATAL_FAILURE(app.openLevel(46));
        app.tick(1 + ticks);
    }
    bool parked() { return app.word()->frame() == 1 && !app.word()->playing(); }
    SpellingApp app;
};

// "bent" spelled from its first cube: the names, then the sounds.
const std::vector<std::string> kBent{"SFXsound_highB", "SFXsound_highE", "SFXsound_highN", "SFXsound_highT",
                                     "SFXsound_B",     "SFXsound_E",     "SFXsound_N",     "SFXsound_T"};

class PauseEvent : public Pause, public ::testing::WithParamInterface<Event> {};

TEST_P(PauseEvent, RewindsAndHoldsTheWordAndShowsTheContinueButton) {
    ASSERT_NO_FATAL_FAILURE(spelling(30));
    ASSERT_FALSE(app.continueButton().visible());
    const auto from = app.mark();
    GetParam().send(app);
    EXPECT_EQ(app.guardLinesSince(from), kBothGuards);
    EXPECT_TRUE(parked());
    EXPECT_TRUE(app.continueButton().visible());
    EXPECT_TRUE(app.controlsHidden());
    EXPECT_EQ(app.word()->findChild("Letter1"), nullptr) << "no cube stays on the rewound word";
    app.tick(200);
    EXPECT_TRUE(parked());
    EXPECT_THAT(app.sounds(from), IsEmpty());
    EXPECT_EQ(app.board()->frame(), restFrame(1));
}

INSTANTIATE_TEST_SUITE_P(Events, PauseEvent, ::testing::ValuesIn(kEvents));

TEST_F(Pause, ContinueSpellsTheWordAgainFromItsFirstCubeAndHidesItself) {
    ASSERT_NO_FATAL_FAILURE(spelling(60));
    app.deactivate();
    app.tick(10);
    const auto from = app.mark();
    app.mustTap("SpellingContinue");
    EXPECT_FALSE(app.continueButton().visible());
    EXPECT_TRUE(app.word()->playing());
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.sounds(from), kBent);
}

TEST_F(Pause, AfterTheWordIsSpelledTheControlsStayAndTheWordCanBeSaid) {
    ASSERT_NO_FATAL_FAILURE(spelling(0));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.activate();
    EXPECT_TRUE(parked());
    EXPECT_TRUE(app.controlsShown());
    EXPECT_TRUE(app.continueButton().visible());

    // Say the word while paused: said once, the word rests on "stopRealSound".
    auto from = app.mark();
    app.mustTap("VolumeBtnController_3");
    EXPECT_THAT(app.sounds(from), ElementsAre("sfxbent"));
    EXPECT_EQ(app.word()->label(), "stopRealSound");
    // The word is no longer held, so continue only goes away.
    from = app.mark();
    app.mustTap("SpellingContinue");
    EXPECT_FALSE(app.continueButton().visible());
    app.tick(200);
    EXPECT_THAT(app.sounds(from), IsEmpty());
    EXPECT_EQ(app.word()->label(), "stopRealSound");
}

TEST_F(Pause, ContinueAfterASpelledWordSpellsItAgainWithTheControlsShown) {
    ASSERT_NO_FATAL_FAILURE(spelling(0));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.key(Key::Back);
    const auto from = app.mark();
    app.mustTap("SpellingContinue");
    for (int i = 0; i < 160; ++i) {
        ASSERT_TRUE(app.controlsShown()) << i;
        app.tick();
    }
    EXPECT_EQ(app.sounds(from), kBent);
}

TEST_F(Pause, ASecondEventWhilePausedChangesNothingMore) {
    ASSERT_NO_FATAL_FAILURE(spelling(30));
    app.deactivate();
    const auto from = app.mark();
    app.activate();
    EXPECT_EQ(app.guardLinesSince(from), kBothGuards);
    EXPECT_TRUE(parked());
    EXPECT_TRUE(app.continueButton().visible());
}

// A pause during the run-in does not hold the word: the sound frame starts it all the same.
TEST_F(Pause, DuringTheRunInTheWordStillStartsAndContinueStaysShown) {
    ASSERT_NO_FATAL_FAILURE(app.openLevel(46));
    ASSERT_EQ(app.board()->frame(), 3);
    app.deactivate();
    EXPECT_TRUE(parked());
    app.tick();
    EXPECT_EQ(app.word()->frame(), kWordStartFrame);
    EXPECT_TRUE(app.word()->playing());
    EXPECT_TRUE(app.continueButton().visible());
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_TRUE(app.continueButton().visible());
}

// A word the board has started anew since the pause (hear again, the next word, the next level) is
// spelled in its own turn-taking: continue does not push it on out of step with its cubes.
TEST_F(Pause, ContinueLeavesAWordStartedSinceThePauseToItsOwnPace) {
    ASSERT_NO_FATAL_FAILURE(spelling(30));
    app.deactivate();
    app.mustTap("playSpellingSoundAgain");
    EXPECT_TRUE(app.continueButton().visible());
    app.tick(30);  // cube 2 is saying its name
    const int frame = app.word()->frame();
    const auto from = app.mark();
    app.mustTap("SpellingContinue");
    EXPECT_FALSE(app.continueButton().visible());
    EXPECT_EQ(app.word()->frame(), frame);
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    // The rest of the word as it goes without the tap: no cube speaks out of turn.
    EXPECT_EQ(app.sounds(from), std::vector<std::string>(kBent.begin() + 2, kBent.end()));
}

TEST_F(Pause, TheContinueButtonOutlastsMovesToTheNextWordAndLevel) {
    ASSERT_NO_FATAL_FAILURE(spelling(0));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.deactivate();
    app.mustTap("SpellingNextBtn_1");
    EXPECT_TRUE(app.continueButton().visible());
    app.tick(3);
    // A fresh word, started by its sound frame: continue leaves it alone and goes.
    app.tick(20);
    const int frame = app.word()->frame();
    app.mustTap("SpellingContinue");
    EXPECT_EQ(app.word()->frame(), frame);
    EXPECT_FALSE(app.continueButton().visible());
}

// One levels' guard from the menu to the last level played: one answer per event.
TEST_F(Pause, TheLevelsGuardStaysOneAcrossLevelsAndTheMenusGuardIsGone) {
    ASSERT_NO_FATAL_FAILURE(app.openLevel(20));
    app.board()->gotoAndStop(restFrame(4));
    app.board()->nextFrame();
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.mustTap("SpellingSubMenu_2");
    app.tick(5);
    const auto from = app.mark();
    app.deactivate();
    EXPECT_EQ(app.guardLinesSince(from), kBothGuards);
    EXPECT_TRUE(parked());
}

TEST_F(Pause, OnAReviewOnlyTheRootsGuardAnswers) {
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.spelling()->gotoAndPlay("wordSelect1");
    app.tick(3);
    const auto from = app.mark();
    app.deactivate();
    EXPECT_THAT(app.guardLinesSince(from), ElementsAre("stop-all", "keep-awake"));
}

TEST(PauseElsewhere, WithoutArmThereIsNoPauseAndNoContinueButton) {
    SpellingApp app("x86_64");
    ASSERT_NO_FATAL_FAILURE(app.openLevel(46));
    app.tick(30);
    const int frame = app.word()->frame();
    const auto from = app.mark();
    app.activate();
    app.deactivate();
    app.key(Key::Back);
    EXPECT_THAT(app.guardLinesSince(from), IsEmpty());
    EXPECT_EQ(app.word()->frame(), frame);
    EXPECT_FALSE(app.continueButton().visible());
    EXPECT_EQ(app.button("SpellingContinue"), nullptr);
}

} // namespace
} // namespace qv::spelling::test
