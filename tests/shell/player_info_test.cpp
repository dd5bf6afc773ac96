// The opening's load and the save-data controller, on the real records store.
#include "tests/shell/shell_app.h"

#include "platform/records/sqlite_records.h"
#include "shell/player_info.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <unistd.h>

namespace qv::test {
namespace {

const std::map<std::string, std::string> kInitial = {
    {"levelStage", "1"},      {"ZoneSelect", "1"},         {"saveSoundFX", "1"},       {"saveMusicFX", "1"},
    {"soundCount", "0"},      {"spellingCount", "0"},      {"writingCount", "0"},      {"writingLowerCount", "0"},
    {"writingUpperCount", "0"}, {"writingNumsCount", "0"}, {"balloonCount", "0"},      {"balloonStarCount", "0"},
    {"animalCount", "0"},     {"extraGameCount", "0"},     {"myLaunch", "0"},
};

Clip& controller(ShellApp& app) { return app.clip("PlayerInfoHolder/mySavedData"); }

TEST(Opening, WithoutRecordsStopsSoundsOnFrames34And37AndRestsOnTheMainMenu) {
    ShellApp app;
    app.start();
    app.tick(kTicksToMainMenu);

    std::vector<std::uint64_t> stops;
    for (const auto& l : app.trace().lines())
        if (l.text == "stop-all") stops.push_back(l.tick);
    // The root starts on frame 1 at tick 0, so frame f is reached on tick f - 1.
    EXPECT_EQ(stops, (std::vector<std::uint64_t>{33, 36}));

    Clip& root = app.runtime().root();
    EXPECT_EQ(root.frame(), 38);
    EXPECT_EQ(root.label(), "MainMenuGame");
    EXPECT_FALSE(root.playing());
    for (const auto& [field, text] : kInitial) EXPECT_EQ(app.field(field), text) << field;
    EXPECT_EQ(controller(app).frame(), 6);
    EXPECT_FALSE(controller(app).playing());
    EXPECT_TRUE(app.recordsWritten(0, "gameinfo").empty());
    EXPECT_FALSE(app.clip("PlayerInfoHolder").visible());

    app.tick(50);
    EXPECT_EQ(root.frame(), 38);
    EXPECT_EQ(app.lifeCycleLines(), (std::vector<std::string>{"stop-all", "stop-all"}));
}

TEST(Opening, LoadCopiesPresentRecordsAndLeavesEmptyAndAbsentOnes) {
    struct Case {
        const char* record;
        std::optional<std::string> saved;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {"mySavedlevel", "12", "levelStage", "12"},
        {"mySavedZone", "", "ZoneSelect", "1"},
        {"mySavedSound", std::nullopt, "saveSoundFX", "1"},
        {"mySavedMusic", "0", "saveMusicFX", "0"},
        {"mySoundCount", "abc", "soundCount", "abc"},
        {"mySpellingCount", "", "spellingCount", "0"},
        {"myWritingCount", "3", "writingCount", "3"},
        {"myBalloonStarCount", std::nullopt, "balloonStarCount", "0"},
        {"myExtraGameCount", "2.5", "extraGameCount", "2.5"},
        {"myLaunchCount", "41", "myLaunch", "41"},
    };
    ShellApp app;
    for (const Case& c : cases)
        if (c.saved) app.presetRecord(c.record, *c.saved);
    app.start();
    app.tick(kTicksToMainMenu);
    for (const Case& c : cases) EXPECT_EQ(app.field(c.field), c.expected) << c.record;
    // Fields whose records no case mentions keep their initial values.
    EXPECT_EQ(app.field("animalCount"), "0");
    EXPECT_EQ(app.field("writingNumsCount"), "0");
}

TEST(Opening, ASecondLoadWhileRestingOnTheLoadFrameReadsTheRecordsAgain) {
    ShellApp app;
    app.startOnMainMenu();
    ASSERT_EQ(controller(app).frame(), 6);
    app.platform().store().set("mySavedlevel", "gameinfo", "30");
    app.platform().store().commit();
    app.runtime().deliver([&] { controller(app).gotoAndStop("loadData"); });
    EXPECT_EQ(app.field("levelStage"), "30");
    EXPECT_EQ(controller(app).frame(), 6);
}

class SaveRequestForm : public ::testing::TestWithParam<bool> {};

// Both forms of the request write all fifteen records within the request, durably, and leave the
// controller resting on frame 15.
TEST_P(SaveRequestForm, WritesEveryFieldDurablyWithinTheRequestAndRestsOn15) {
    const bool withPlay = GetParam();
    ShellApp app;
    app.startOnMainMenu();
    app.clip("PlayerInfoHolder/levelStage").setText("5");
    app.clip("PlayerInfoHolder/soundCount").setText("");
    app.clip("PlayerInfoHolder/spellingCount").setText("abc");

    std::vector<std::string> expected;
    for (const auto& f : shell::kHolderFields)
        expected.push_back(std::string(f.record) + "=" + app.field(f.field));

    const auto from = app.mark();
    std::optional<std::string> seenElsewhere;
    app.runtime().deliver([&] {
        Clip& c = controller(app);
        if (withPlay) c.gotoAndPlay("reSaveData");
        else c.gotoAndStop("reSaveData");
        // Before the event settles: another connection to the file already sees the save.
        HeadlessLog quiet(app.trace());
        SqliteRecords other(app.platform().recordsFile().string(), quiet);
        seenElsewhere = other.get("mySavedlevel", "gameinfo");
    });
    EXPECT_EQ(app.recordsWritten(from, "gameinfo"), expected);
    EXPECT_EQ(seenElsewhere, "5");

    app.tick(4);
    EXPECT_EQ(controller(app).frame(), 15);
    EXPECT_FALSE(controller(app).playing());
    app.tick(10);
    EXPECT_EQ(controller(app).frame(), 15);
    EXPECT_EQ(app.recordsWritten(from, "gameinfo").size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(JumpAndStopOrPlay, SaveRequestForm, ::testing::Bool());

TEST(SaveRequest, ARequestWhileTheControllerPlaysTowardsRestSavesAgain) {
    ShellApp app;
    app.startOnMainMenu();
    app.runtime().deliver([&] { controller(app).gotoAndStop("reSaveData"); });
    app.tick(2);
    ASSERT_EQ(controller(app).frame(), 13);
    app.clip("PlayerInfoHolder/writingCount").setText("8");
    const auto from = app.mark();
    app.runtime().deliver([&] { controller(app).gotoAndStop("reSaveData"); });
    const auto written = app.recordsWritten(from, "gameinfo");
    ASSERT_EQ(written.size(), 15u);
    EXPECT_EQ(written.front(), "mySavedlevel=1");
    EXPECT_EQ(written[6], "myWritingCount=8");
    app.tick(4);
    EXPECT_EQ(controller(app).frame(), 15);
}

// The save every quit makes: the same records, in the same order and texts, as a save request,
// but nothing while the opening's load has not run (the fields then hold first values, not the
// player's), nor during the opening of a card game's play-again, whose fields are the player's.
TEST(SaveBeforeQuit, WritesWhatASaveRequestWritesOnceTheOpeningHasLoaded) {
    ShellApp app;
    app.presetRecord("myAnimalCount", "4");
    app.start();
    app.tick(kTicksToMainMenu - 1);  // one frame before the load
    bool saved = true;
    app.runtime().deliver([&] { saved = shell::saveBeforeQuit(app.runtime().root()); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(app.recordsWritten(0, "gameinfo").empty()) << "the saved 4 is not overwritten by a first 0";

    app.tick(1);
    ASSERT_EQ(app.field("animalCount"), "4");
    app.clip("PlayerInfoHolder/animalCount").setText("5");
    auto from = app.mark();
    app.runtime().deliver([&] { controller(app).gotoAndStop("reSaveData"); });
    const auto byRequest = app.recordsWritten(from, "gameinfo");
    ASSERT_EQ(byRequest.size(), 15u);
    from = app.mark();
    app.runtime().deliver([&] { EXPECT_TRUE(shell::saveBeforeQuit(app.runtime().root())); });
    EXPECT_EQ(app.recordsWritten(from, "gameinfo"), byRequest);

    // Back on the opening, as a play-again sends the root: the fields are still the player's.
    app.runtime().deliver([&] { app.runtime().root().gotoAndPlay(1); });
    app.tick(3);
    from = app.mark();
    app.runtime().deliver([&] { EXPECT_TRUE(shell::saveBeforeQuit(app.runtime().root())); });
    EXPECT_EQ(app.recordsWritten(from, "gameinfo"), byRequest);
}

TEST(SaveRequest, SavedTextsComeBackAfterARestart) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("quorvelle-shell-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "records.sqlite";
    {
        ShellApp app(file, "x86_64");
        app.startOnMainMenu();
        for (const auto& f : shell::kHolderFields) app.clip("PlayerInfoHolder/" + std::string(f.field)).setText("7");
        app.clip("PlayerInfoHolder/spellingCount").setText("");
        app.runtime().deliver([&] { controller(app).gotoAndStop("reSaveData"); });
    }
    {
        ShellApp app(file, "x86_64");
        app.start();
        app.tick(kTicksToMainMenu);
        EXPECT_EQ(app.field("levelStage"), "7");
        EXPECT_EQ(app.field("myLaunch"), "7");
        // Saved empty: the load leaves the initial value.
        EXPECT_EQ(app.field("spellingCount"), "0");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qv::test
