// The spelling clip: entering it, its menu, its level segments, the way back to its menu and home,
// and the menu's life-cycle guard.

#include "tests/spelling/spelling_app.h"

#include "shell/player_info.h"

#include <gmock/gmock.h>

namespace qv::spelling::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests drive the app through SpellingApp and judge the spelling clip by its frame numbers,
// the sounds asked for and the records written. Where sounds, saves or guard lines matter, a mark
// is taken just before the step under test, and only what was logged after it is compared. A tick
// moves a playing clip on by one frame, so the number of ticks between two checks is itself part
// of what is tested. The guard tests also choose the device type, because it decides whether the
// guards answer.
TEST(SpellingClip, EnteringPlaysTheLeadInAndSilencesEverySoundOnTheMenu) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.mustTap("BtnAccess_2");
    ASSERT_NE(app.spelling(), nullptr);
    EXPECT_EQ(app.spelling()->frame(), 1);

    std::vector<int> frames;
    std::vector<std::vector<std::string>> audio;
    for (int i = 0; i < 5; ++i) {
        // A fresh mark before each tick ties the sounds to one frame: the fourth tick goes from 4
        // to 5 and gives the stop, and the fifth, resting on 5, must not give it again.
        const auto from = app.mark();
        app.tick();
        frames.push_back(app.spelling()->frame());
        audio.push_back(app.audioSince(from, SoundText::Name));
    }
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 5));
    EXPECT_THAT(audio, ElementsAre(IsEmpty(), IsEmpty(), IsEmpty(), ElementsAre("stop-all"), IsEmpty()));
    EXPECT_FALSE(app.spelling()->playing());
    ASSERT_NE(app.levelChoice(), nullptr);
    EXPECT_EQ(app.levelChoice()->frame(), 5);
}

TEST(SpellingClip, TheWayHomeFromTheMenuClicksSavesEveryFieldAndShowsTheMainMenu) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // The record has another name than the field: spellingCount set to 6 here must turn up below
    // as mySpellingCount=6.
    app.setField("spellingCount", "6");
    EXPECT_EQ(app.clip("SpellingGame/myMainMenu").type().name(), "SpellingMenu_MainMenuMov_108");

    const auto from = app.mark();
    app.mustTap("myMainMenuSpelling");
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick));
    const auto saved = app.recordsWritten(from);
    // One record for each holder field. The size catches a field left out, which the check of a
    // single value below would miss.
    EXPECT_EQ(saved.size(), shell::kHolderFields.size());
    EXPECT_THAT(saved, ::testing::Contains("mySpellingCount=6"));
    EXPECT_EQ(app.runtime().root().frame(), 38);
    EXPECT_EQ(app.spelling(), nullptr);
}

// The spelling-menu button leads to the spelling menu only: no click, no save, and the sound still
// playing is cut when the menu shows, four frames later.
TEST(SpellingClip, TheSpellingMenuButtonReturnsWithoutClickOrSave) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.openLevel(12));
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.mustTap("VolumeBtnController_3");  // the word is sounding

    const auto from = app.mark();
    app.mustTap("SpellingSubMenu_1");
    EXPECT_EQ(app.spelling()->frame(), 1);
    EXPECT_EQ(app.board(), nullptr);
    EXPECT_EQ(app.find("SpellingGame/mymenu_btn"), nullptr);
    // Three ticks lead from frame 1 to 4 and must stay silent; the stop belongs to the fourth.
    // With one check after all four, a stop made by the tap itself would go unnoticed.
    app.tick(3);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    app.tick();
    EXPECT_EQ(app.spelling()->frame(), kMenuFrame);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre("stop-all"));
    EXPECT_THAT(app.recordsWritten(from), IsEmpty());
    EXPECT_EQ(app.field("levelStage"), "1");
}

TEST(SpellingClip, FromAReviewTheSpellingMenuButtonOpensThePageOfZoneSelect) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "40");
    // Review 3 is opened below while the page record says 1. Page 3 would rest on frame 25, so
    // frame 5 at the end shows that the record picks the page, not the review just left.
    app.setField("ZoneSelect", "1");
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.spelling()->gotoAndPlay("wordSelect3");
    app.tick(2);
    EXPECT_EQ(app.spelling()->frame(), 185);
    ASSERT_TRUE(app.clip("SpellingGame/mymenu_btn").visible());

    app.mustTap("SpellingSubMenu_1");
    app.tick(4);
    EXPECT_EQ(app.spelling()->frame(), kMenuFrame);
    ASSERT_NE(app.levelChoice(), nullptr);
    EXPECT_EQ(app.levelChoice()->frame(), 5);
}

// A level takes three frames of the spelling clip: level k starts at 3 * k + 3 and rests two
// frames later. Level 12 starts at 39 and rests on 41.
struct Segment {
    int level;
    int first;
    int rest;
    const char* board;
};

class LevelSegment : public ::testing::TestWithParam<Segment> {};

TEST_P(LevelSegment, ALevelLabelPlaysIntoItsRestFrameWithItsOwnBoard) {
    const Segment& s = GetParam();
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.spelling()->gotoAndPlay(levelLabel(s.level));
    // The jump shows the first frame at once, without a tick.
    EXPECT_EQ(app.spelling()->frame(), s.first);
    app.tick();
    EXPECT_EQ(app.spelling()->frame(), s.first + 1);
    EXPECT_TRUE(app.spelling()->playing());
    app.tick();
    EXPECT_EQ(app.spelling()->frame(), s.rest);
    EXPECT_FALSE(app.spelling()->playing());
    ASSERT_NE(app.board(), nullptr);
    EXPECT_EQ(app.board()->type().name(), s.board);
    EXPECT_EQ(app.levelChoice(), nullptr);
    // The child name is the same as on the menu, but the type differs: there endgame1 is a
    // QuiteGame1_107.
    EXPECT_EQ(app.find("SpellingGame/endgame1")->type().name(), "QuiteGame2_179");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSegment,
                         ::testing::Values(Segment{1, 6, 8, "_0Level1Movie_184"},
                                           Segment{12, 39, 41, "_0Level12Movie_283"},
                                           Segment{57, 174, 176, "_0Level57Movie_560"}));

// On "ARM" devices the menu's guard stops every sound on deactivation and the back key, and only keeps
// the device awake on activation; the root's guard, answering first, stops every sound on all three.
TEST(SpellingMenuGuard, AnswersAfterTheRootsGuardAndStopsNoSoundOnActivation) {
    SpellingApp app("ARM");
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    EXPECT_EQ(app.clip("SpellingGame/endgame1").type().name(), "QuiteGame1_107");
    EXPECT_FALSE(app.clip("SpellingGame/endgame1").visible());

    auto from = app.mark();
    app.activate();
    // The first two lines are the root's, the last is the menu's. A second "stop-all" here would
    // mean that the menu's guard treats activation like deactivation.
    EXPECT_THAT(app.guardLinesSince(from), ElementsAre("stop-all", "keep-awake", "keep-awake"));
    from = app.mark();
    app.deactivate();
    EXPECT_THAT(app.guardLinesSince(from), ElementsAre("stop-all", "keep-awake", "stop-all", "keep-awake"));
    from = app.mark();
    app.key(Key::Back);
    EXPECT_THAT(app.guardLinesSince(from), ElementsAre("stop-all", "keep-awake", "stop-all", "keep-awake"));
    from = app.mark();
    app.key(Key::Other);
    EXPECT_THAT(app.guardLinesSince(from), IsEmpty());
    // The back key is answered by the guards alone; it does not leave the menu.
    EXPECT_EQ(app.spelling()->frame(), kMenuFrame);
}

TEST(SpellingMenuGuard, ElsewhereThanOnArmNoGuardAnswers) {
    SpellingApp app("aarch64");
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // One mark covers all three events, so a line from any of them fails the test.
    const auto from = app.mark();
    app.activate();
    app.deactivate();
    app.key(Key::Back);
    EXPECT_THAT(app.guardLinesSince(from), IsEmpty());
}

} // namespace
} // namespace qv::spelling::test
