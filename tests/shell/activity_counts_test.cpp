// What every activity does alike with its visit count: an empty count is raised to one, and the
// activity's main-menu button clicks, saves the count and leaves for the main menu.
#include "tests/support/harness.h"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

namespace qv::test {
namespace {

using ::testing::ElementsAre;

struct Step {
    const char* tap;
    int ticksAfter;
};

struct Activity {
    const char* name;
    const char* clipType;
    const char* titleButton;
    int entranceTicks;        // from the title button up to the screen that takes taps
    std::vector<Step> steps;  // up to the first count, and back to where the main-menu button shows
    const char* field;
    const char* record;
    const char* mainMenuHandler;
    const char* mainMenuMember;  // the clip type of the button that holds it
};

void PrintTo(const Activity& a, std::ostream* os) { *os << a.name; }

const std::vector<Activity> kActivities = {
    {"letters", "SoundLetters_A_ZLetters1_24", "BtnAccess_1", 4,
     {{"myBtnAlphabetLetters_Q", 10}, {"soundsBackBtn1", 4}}, "soundCount", "mySoundCount", "myMainMenuSounds",
     "SoundLetters_MainMenuMov_52"},
    {"writing", "WritingMovie_883", "BtnAccess_3", 4, {{"writingLetters_2", 4}, {"WritingMenu", 4}}, "writingCount",
     "myWritingCount", "myMainMenuWriting", "WritingLetters_MainMenuMov_889"},
    {"balloons", "BalloonGame_1030", "BtnAccess_4", 4, {}, "balloonCount", "myBalloonCount", "myMainMenuBaloon",
     "BalloonMainMenuMov_1068"},
    {"animals", "AnimalSounds_1069", "BtnAccess_5", 4, {}, "animalCount", "myAnimalCount", "myMainMenuAnimal",
     "Animals_MainMenuMov_1081"},
    {"cards", "Cards_RandomGames_1099", "BtnAccess_6", 4, {}, "extraGameCount", "myExtraGameCount",
     "myMainMenuCards", "Card1_MainMenuMov_1124"},
};

class EveryActivity : public ::testing::TestWithParam<Activity> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.reachMainMenu(GetParam().titleButton)); }
    void playToTheFirstCount() {
        const Activity& a = GetParam();
        app.mustTap(a.titleButton);
        app.tick(a.entranceTicks);
        for (const Step& s : a.steps) {
            ASSERT_NO_FATAL_FAILURE(app.mustTap(s.tap));
            app.tick(s.ticksAfter);
        }
    }
    std::string count() { return app.clip(std::string("PlayerInfoHolder/") + GetParam().field).text(); }
    App app;
};

TEST_P(EveryActivity, AnEmptyCountBecomesOne) {
    app.clip(std::string("PlayerInfoHolder/") + GetParam().field).setText("");
    ASSERT_NO_FATAL_FAILURE(playToTheFirstCount());
    EXPECT_EQ(count(), "1");
}

TEST_P(EveryActivity, TheMainMenuButtonClicksSavesTheCountAndLeaves) {
    const Activity& a = GetParam();
    ASSERT_NO_FATAL_FAILURE(playToTheFirstCount());
    ASSERT_EQ(count(), "1");

    Clip* button = app.button(a.mainMenuHandler);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent().type().name(), a.mainMenuMember);
    ASSERT_NE(app.childOfType(a.clipType), nullptr);

    const std::size_t mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton(a.mainMenuHandler));
    EXPECT_EQ(app.childOfType(a.clipType), nullptr);
    Clip& root = app.runtime().root();
    EXPECT_EQ(root.frame(), 38);
    EXPECT_EQ(root.label(), "MainMenuGame");
    EXPECT_FALSE(root.playing());
    // The click plays on over the main menu: nothing silences it on the way.
    EXPECT_THAT(app.audioSince(mark), ElementsAre("sound BubblePopSound"));
    const std::string record = a.record;
    EXPECT_THAT(app.lines(mark, "record " + record + " "), ElementsAre("record " + record + " gameinfo \"1\""));
    EXPECT_EQ(app.platform().store().get(record, "gameinfo"), "1");
    ASSERT_TRUE(app.tickUntil([&] { return app.button(a.titleButton) != nullptr; }, 20)) << "the main menu takes taps";
}

INSTANTIATE_TEST_SUITE_P(Shell, EveryActivity, ::testing::ValuesIn(kActivities),
                         [](const auto& item) { return std::string(item.param.name); });

} // namespace
} // namespace qv::test
