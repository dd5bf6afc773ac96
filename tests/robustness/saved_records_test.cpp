// Saved records of every shape: a visit raises a whole count by exactly one however long it is, other
// texts keep their reading, the score board reads a count beyond any double as reached, and a page
// record that names no page still lets the child into spelling.

#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {
namespace {

const std::string kHuge(401, '9');
const std::string kHugeRaised = std::string("1").append(401, '0');

struct Visit {
    const char* record;
    const char* field;
    const char* title;  // the main-menu button that enters the activity
    const char* then;   // a button tapped inside it first, or ""
};

TEST(SavedRecords, AVisitRaisesAWholeCountByExactlyOneAtAnyLength) {
    const Visit visits[] = {
        {"myBalloonCount", "balloonCount", "BtnAccess_4", ""},
        {"myExtraGameCount", "extraGameCount", "BtnAccess_6", ""},
        {"myAnimalCount", "animalCount", "BtnAccess_5", ""},
        {"mySoundCount", "soundCount", "BtnAccess_1", "myBtnAlphabetLetters_B"},
    };
    const struct {
        std::string saved;
        std::string raised;
    } counts[] = {
        {kHuge, kHugeRaised},
        {"9007199254740993", "9007199254740994"},
        {"12345678901234567891", "12345678901234567892"},
        {"41", "42"},
        {"1.50", "2.5"},
        {"abc", "abc"},
    };
    for (const Visit& v : visits) {
        for (const auto& c : counts) {
            SCOPED_TRACE(std::string(v.record) + " saved as " + c.saved.substr(0, 24));
            App app;
            app.presetRecord(v.record, c.saved);
            ASSERT_NO_FATAL_FAILURE(app.reachMainMenu(v.title));
            ASSERT_EQ(app.field(v.field), c.saved);
            app.mustTap(v.title);
            if (*v.then) {
                ASSERT_TRUE(app.tickUntil([&] { return app.button(v.then) != nullptr; }, 60));
                app.mustTap(v.then);
            }
            app.tick(10);
            EXPECT_EQ(app.field(v.field), c.raised);
        }
    }
}

TEST(SavedRecords, TheScoreBoardReadsACountBeyondAnyDoubleAsReached) {
    App app;
    app.presetRecord("mySoundCount", kHuge);
    app.presetRecord("mySavedlevel", kHuge);
    app.presetRecord("myAnimalCount", kHuge);
    app.presetRecord("myBalloonStarCount", "-" + kHuge);
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnMoreGames"));
    app.mustTap("BtnMoreGames");
    app.tick(10);
    Clip* board = app.childOfType("ScorBoardMovie_1159");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->child("mySounds").text(), "\u2026" + kHuge.substr(kHuge.size() - 11)) << "its last digits";
    EXPECT_EQ(board->child("StarSounds").frame(), 9);
    EXPECT_EQ(board->child("StarSpelling").frame(), 9);
    EXPECT_EQ(board->child("StarAnimals").frame(), 8);
    EXPECT_EQ(board->child("StarPopBalloon").frame(), 1);
}

TEST(SavedRecords, APageRecordThatNamesNoPageOpensTheFirstPageOfLevels) {
    const struct {
        std::string saved;
        const char* firstLevel;  // the first level button of the page shown
    } zones[] = {
        {"0", "myGameLevelSelect_1"},  {"4", "myGameLevelSelect_1"},   {"-1", "myGameLevelSelect_1"},
        {"abc", "myGameLevelSelect_1"}, {" 2", "myGameLevelSelect_1"}, {"1e1", "myGameLevelSelect_1"},
        {kHuge, "myGameLevelSelect_1"}, {"2", "myGameLevelSelect_22"}, {"3.0", "myGameLevelSelect_37"},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE("mySavedZone saved as " + z.saved.substr(0, 24));
        App app;
        app.presetRecord("mySavedZone", z.saved);
        app.presetRecord("mySavedlevel", "57");
        ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnAccess_2"));
        app.mustTap("BtnAccess_2");
        EXPECT_TRUE(app.tickUntil([&] { return app.button(z.firstLevel) != nullptr; }, 40));
        EXPECT_EQ(app.field("ZoneSelect"), z.saved);
    }
}

} // namespace
} // namespace qv::test
