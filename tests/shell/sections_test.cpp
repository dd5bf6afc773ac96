// The main menu's title buttons, the root sections, the return-to-menu step and the restart.
#include "tests/shell/shell_app.h"

#include "shell/player_info.h"
#include "shell/root_clip.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Looks the title up by type on every call, since a return to the menu makes a new one and a kept
// pointer would go stale. A missing title aborts the test instead of dereferencing null.
Clip& titleButton(ShellApp& app, std::string_view name) {
    Clip* title = app.childOfType(shell::kTitleType);
    if (!title) throw ActionAborted("no title clip");
    return title->child(name);
}

// One title button and the root section it opens. The sections are five frames long, so a section
// entered on 39 rests on 43 and the next begins on 44.
struct Entry {
    const char* button;
    const char* label;
    int first;
    const char* clip;  // the section's clip: an instance name, or a type for unnamed ones
};

const Entry kEntries[] = {
    {"TitleBtn1", "SoundGame", 39, "SoundLetters_A_ZLetters1_24"},
    {"TitleBtn2", "SpellingGame", 44, "SpellingGame"},
    {"TitleBtn3", "WritingGame", 49, "WritingGame"},
    {"TitleBtn4", "BalloonGame", 54, "ballGame"},
    {"TitleBtn5", "AnimalGame", 59, "AnimalSounds"},
    {"TitleBtn6", "CardGame", 64, "playRandom"},
    {"MoreGames", "moreInfo", 69, "ScorBoardMovie_1159"},
};

// Tries the text as an instance name first and as a type second; null means neither is on screen.
Clip* sectionClip(ShellApp& app, const char* clip) {
    if (Clip* c = app.find(clip)) return c;
    return app.childOfType(clip);
}

class TitleButtons : public ::testing::TestWithParam<Entry> {};

TEST_P(TitleButtons, DoNothingDuringTheEntranceThenEnterTheirSectionWithoutClickOrSave) {
    const Entry& e = GetParam();
    ShellApp app;
    app.start();
    // 36 + 4 - 1 = 39 ticks leave the title on its frame 4, the last moment at which its buttons
    // must still ignore a touch.
    app.tick(kTicksToMainMenu + kTitleEntranceTicks - 1);
    Clip& root = app.runtime().root();
    ASSERT_EQ(app.childOfType(shell::kTitleType)->frame(), 4);
    app.touch(titleButton(app, e.button));
    EXPECT_EQ(root.frame(), 38) << "a tap during the entrance";

    app.tick();
    const auto from = app.mark();
    app.touch(titleButton(app, e.button));
    // The jump happens within the touch, so the root is already on the section's first frame with
    // no tick in between.
    EXPECT_EQ(root.frame(), e.first);
    EXPECT_EQ(root.label(), e.label);
    EXPECT_TRUE(root.playing());
    EXPECT_EQ(app.childOfType(shell::kTitleType), nullptr);
    EXPECT_EQ(app.find("myAds"), nullptr);
    // Three ticks reach the section's fourth frame, still playing; the next one reaches the fifth,
    // where the root must stop.
    app.tick(3);
    EXPECT_TRUE(root.playing());
    app.tick();
    EXPECT_EQ(root.frame(), e.first + 4);
    EXPECT_FALSE(root.playing());
    ASSERT_NE(sectionClip(app, e.clip), nullptr) << e.clip;
    EXPECT_TRUE(app.sounds(from).empty());
    EXPECT_TRUE(app.recordsWritten(from, "gameinfo").empty());
    app.tick(10);
    EXPECT_EQ(root.frame(), e.first + 4);
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, TitleButtons, ::testing::ValuesIn(kEntries),
                         [](const auto& item) { return std::string(item.param.label); });

TEST(Sections, TheBalloonSectionCountsAVisitOnItsStopFrame) {
    ShellApp app;
    app.startOnMainMenu();
    app.mustTap("BtnAccess_4");
    // The section is entered on frame 54, so three ticks give 57 and the fourth gives 58, the
    // frame that counts. Resting there must not count again.
    app.tick(3);
    EXPECT_EQ(app.field("balloonCount"), "0");
    app.tick();
    EXPECT_EQ(app.field("balloonCount"), "1");
    app.tick(5);
    EXPECT_EQ(app.field("balloonCount"), "1");
}

TEST(Sections, TheCardSectionDrawsItsBoardAnewOnItsFourthFrameAndCountsOnItsFifth) {
    ShellApp app;
    // Queued numbers are used in order. With six boards, 0.99 x 6 = 5.94 picks frame 6 and 0.2 x 6
    // = 1.2 picks frame 2.
    app.queueRandom(0.99);  // the chooser coming on screen: the last board
    app.queueRandom(0.2);   // the restart on frame 67: the second board
    app.startOnMainMenu();
    app.mustTap("BtnAccess_6");
    Clip& chooser = app.clip("playRandom");
    EXPECT_EQ(chooser.frame(), 6);
    // Kept only as an identity to compare after the redraw; the old board must not be read through
    // it then.
    const Clip* firstBoard = &app.clip("playRandom/playCards");
    app.tick(3);
    EXPECT_EQ(app.runtime().root().frame(), 67);
    EXPECT_EQ(chooser.frame(), 2);
    EXPECT_FALSE(chooser.playing());
    EXPECT_NE(&app.clip("playRandom/playCards"), firstBoard);
    EXPECT_EQ(app.field("extraGameCount"), "0");
    app.tick();
    EXPECT_EQ(app.field("extraGameCount"), "1");
    EXPECT_EQ(chooser.frame(), 2);
}

struct Member {
    const char* section;  // the title button's handler
    const char* handler;  // the member's handler
};

const Member kMembers[] = {
    {"BtnAccess_1", "myMainMenuSounds"},  {"BtnAccess_2", "myMainMenuSpelling"},
    {"BtnAccess_3", "myMainMenuWriting"}, {"BtnAccess_4", "myMainMenuBaloon"},
    {"BtnAccess_5", "myMainMenuAnimal"},  {"BtnAccess_6", "myMainMenuCards"},
    {"BtnMoreGames", "myMainMenuMainMnu"},
};

class ReturnStep : public ::testing::TestWithParam<Member> {};

TEST_P(ReturnStep, ClicksSavesEveryFieldAndShowsAFreshMainMenu) {
    const Member& m = GetParam();
    ShellApp app;
    app.startOnMainMenu();
    app.mustTap(m.section);
    // Five ticks pass the section's stop frame, so a visit counted there is already in its field
    // when the expected records are collected below.
    app.tick(5);
    app.clip("PlayerInfoHolder/soundCount").setText("4");
    app.clip("PlayerInfoHolder/spellingCount").setText("abc");
    app.clip("PlayerInfoHolder/animalCount").setText("");

    // The texts are expected exactly as the fields hold them, in the order of kHolderFields: abc
    // stays abc, and an empty field gives a record with nothing after the equals sign.
    std::vector<std::string> expected;
    for (const auto& f : shell::kHolderFields) expected.push_back(std::string(f.record) + "=" + app.field(f.field));
    const auto from = app.mark();
    app.mustTap(m.handler);

    EXPECT_EQ(app.sounds(from), (std::vector<std::string>{"BubblePopSound"}));
    EXPECT_EQ(app.recordsWritten(from, "gameinfo"), expected);
    Clip& root = app.runtime().root();
    EXPECT_EQ(root.frame(), 38);
    EXPECT_FALSE(root.playing());
    // Fetched after the return, because the title that was on screen before the section is gone.
    // Frame 1 shows that the new one begins its entrance again.
    Clip* title = app.childOfType(shell::kTitleType);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->frame(), 1);
    EXPECT_EQ(app.clip("myAds").frame(), 1);
    // The click is not cut on the main menu.
    app.tick(10);
    // The return goes straight to frame 38 and does not pass the opening's frames that stop all
    // sounds, so the click can play out.
    EXPECT_EQ(app.lifeCycleLines(from), std::vector<std::string>{});
    // The new title's buttons work again.
    app.mustTap("BtnAccess_1");
    EXPECT_EQ(root.frame(), 39);
}

INSTANTIATE_TEST_SUITE_P(EveryMember, ReturnStep, ::testing::ValuesIn(kMembers),
                         [](const auto& item) { return std::string(item.param.handler); });

TEST(ReturnStep, TheBalloonMemberLeavesThroughTheGamesClosingFrames) {
    ShellApp app;
    app.startOnMainMenu();
    app.mustTap("BtnAccess_4");
    app.tick(5);
    const auto from = app.mark();
    app.mustTap("myMainMenuBaloon");
    // The member sends only the game to its frame 6; the game's frame 7 sent the root away.
    EXPECT_EQ(app.find("ballGame"), nullptr);
    EXPECT_EQ(app.runtime().root().frame(), 38);
    // Index 10 is the balloon count's place in the save order. The value 1 is the visit counted on
    // the section's stop frame, so the closing frames save it before the root leaves.
    EXPECT_EQ(app.recordsWritten(from, "gameinfo").at(10), "myBalloonCount=1");
}

TEST(Restart, TheOpeningRunsAgainAndTheLoadDropsWhatWasNotSaved) {
    ShellApp app("ARM");
    app.startOnMainMenu();
    // These addresses are compared after the restart to prove that the clips survive it and are
    // not placed a second time.
    Clip* holder = &app.clip("PlayerInfoHolder");
    Clip* player = &app.clip("myGameSound");
    Clip* guard = &app.clip("endgame1");
    // A save, so every record holds a value; then a card visit counted and not saved.
    app.mustTap("BtnMoreGames");
    app.tick(5);
    // Leaving the board saves extraGameCount as 0. Without that record the load would leave the
    // field alone, and the unsaved 1 from the card visit would still be there after the restart.
    app.mustTap("myMainMenuMainMnu");
    app.tick(kTitleEntranceTicks);
    app.mustTap("BtnAccess_6");
    app.tick(4);
    ASSERT_EQ(app.field("extraGameCount"), "1");

    const auto from = app.mark();
    app.runtime().deliver([&] { app.runtime().root().gotoAndPlay(1); });
    EXPECT_EQ(app.find("playRandom"), nullptr);
    app.tick(kTicksToMainMenu);
    EXPECT_EQ(app.runtime().root().frame(), 38);
    EXPECT_EQ(app.lifeCycleLines(from), (std::vector<std::string>{"stop-all", "stop-all"}));
    // The load has put the saved 0 over the 1. No record is written on the way, so the restart
    // itself does not save.
    EXPECT_EQ(app.field("extraGameCount"), "0");
    EXPECT_TRUE(app.recordsWritten(from, "gameinfo").empty());
    // The holder, the effects player and the guard stayed the same instances.
    EXPECT_EQ(&app.clip("PlayerInfoHolder"), holder);
    EXPECT_EQ(&app.clip("myGameSound"), player);
    EXPECT_EQ(&app.clip("endgame1"), guard);
    // And the guard still answers once.
    app.tick(kTitleEntranceTicks);
    const auto keys = app.mark();
    app.mustTap("BtnAccess_1");  // a section without a guard of its own
    app.activate();
    // Each line appears once; a second guard left behind by the restart would answer too and
    // repeat them.
    EXPECT_EQ(app.lifeCycleLines(keys), (std::vector<std::string>{"stop-all", "keep-awake"}));
}

} // namespace
} // namespace qv::test
