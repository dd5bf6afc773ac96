// The score board: counts copied unchanged, and the stars' resulting frames at and below every threshold.
#include "tests/shell/shell_app.h"

#include <gtest/gtest.h>

#include "assets/drawing_kit/palette.h"
#include "engine/number_text.h"
#include "shell/score_board.h"

#include <algorithm>
#include <map>

namespace qv::test {
namespace {

Clip& board(ShellApp& app) {
    Clip* b = app.childOfType("ScorBoardMovie_1159");
    if (!b) throw ActionAborted("no score board");
    return *b;
}

// Sets holder fields, opens the board and lets it fill itself.
Clip& visit(ShellApp& app, const std::map<std::string, std::string>& fields) {
    for (const auto& [field, text] : fields) app.clip("PlayerInfoHolder/" + field).setText(text);
    app.mustTap("BtnMoreGames");
    app.tick(5);
    return board(app);
}

void leave(ShellApp& app) {
    app.mustTap("myMainMenuMainMnu");
    app.tick(kTitleEntranceTicks);
}

TEST(ScoreBoard, OnAFirstStartShowsTheInitialCountsAndNoStar) {
    ShellApp app;
    app.startOnMainMenu();
    Clip& b = visit(app, {});
    EXPECT_EQ(b.frame(), 6);
    EXPECT_FALSE(b.playing());
    for (const char* count : {"mySounds", "mySpell", "myWrite", "myPop", "myAnimal", "myGame"})
        EXPECT_EQ(b.child(count).text(), "0") << count;
    for (const char* star : {"StarSounds", "StarSpelling", "StarLowerCase", "StarUpperCase", "StarNumbers",
                             "StarPopBalloon", "StarAnimals", "StarGaming"}) {
        EXPECT_EQ(b.child(star).frame(), 1) << star;
        EXPECT_FALSE(b.child(star).playing()) << star;
    }
    // A resting board stays as it is.
    app.tick(30);
    EXPECT_EQ(b.child("StarSounds").frame(), 1);
}

// The star slots each row shows, written out rather than worked out by the board's own rule.
const std::map<std::string, int> kSlots = {
    {"StarSounds", 4},  {"StarSpelling", 4},   {"StarLowerCase", 2}, {"StarUpperCase", 2},
    {"StarNumbers", 2}, {"StarPopBalloon", 3}, {"StarAnimals", 3},   {"StarGaming", 2},
};

// With every threshold of a row reached, its stars are all gold: it draws no slot it cannot fill.
TEST(ScoreBoard, ARowWithEveryThresholdReachedShowsNoEmptySlot) {
    ShellApp app;
    app.startOnMainMenu();
    std::map<std::string, std::string> fields;
    for (const shell::ScoreStar& s : shell::kScoreStars) fields[std::string(s.field)] = "1000";
    Clip& b = visit(app, fields);
    for (const shell::ScoreStar& s : shell::kScoreStars) {
        const Clip& star = b.child(s.star);
        const Drawing* drawn = star.type().drawingAt(star.frame());
        ASSERT_NE(drawn, nullptr) << s.star;
        const int gold = static_cast<int>(std::count_if(drawn->begin(), drawn->end(), [](const Primitive& p) {
            return p.fill && p.fill->r == art::kSun.r && p.fill->g == art::kSun.g && p.fill->b == art::kSun.b;
        }));
        EXPECT_EQ(gold, static_cast<int>(drawn->size())) << s.star << " shows an empty slot";
        EXPECT_EQ(gold, kSlots.at(std::string(s.star))) << s.star;
    }
}

TEST(ScoreBoard, CopiesTheCountsUnchangedAndChangesNoField) {
    ShellApp app;
    app.startOnMainMenu();
    const std::map<std::string, std::string> fields = {
        {"soundCount", "abc"}, {"spellingCount", ""},  {"writingCount", "007"},
        {"balloonCount", "3"}, {"animalCount", "2.5"}, {"extraGameCount", "-1"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        Clip& b = visit(app, fields);
        EXPECT_EQ(b.child("mySounds").text(), "abc");
        EXPECT_EQ(b.child("mySpell").text(), "");
        EXPECT_EQ(b.child("myWrite").text(), "007");
        EXPECT_EQ(b.child("myPop").text(), "3");
        EXPECT_EQ(b.child("myAnimal").text(), "2.5");
        EXPECT_EQ(b.child("myGame").text(), "-1");
        // A text that is no number earns no star.
        EXPECT_EQ(b.child("StarSounds").frame(), 1);
        for (const auto& [field, text] : fields) EXPECT_EQ(app.field(field), text) << field;
        leave(app);
    }
}

// A count far too long for its box shows its last digits; its star still reads the whole count.
TEST(ScoreBoard, ACountTooLongForItsBoxShowsItsLastDigitsAndStillEarnsItsStar) {
    ShellApp app;
    app.startOnMainMenu();
    const std::string huge = "1" + std::string(1 << 20, '0') + "12345678901";
    const std::string exactly = "123456789012";
    std::string accents = "x";
    for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";
    Clip& b = visit(app, {{"animalCount", huge}, {"soundCount", exactly}, {"balloonCount", accents}});
    EXPECT_EQ(b.child("myAnimal").text(), "\u2026" "12345678901");
    EXPECT_EQ(b.child("mySounds").text(), exactly) << "twelve characters still fit";
    EXPECT_EQ(b.child("myPop").text(), "\u2026" "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9") << "cut between characters";
    EXPECT_EQ(b.child("StarAnimals").frame(), 8);
    EXPECT_EQ(app.field("animalCount"), huge) << "the count itself is left as it is";
}

// What each star shows, as ranges of its field: below the first bound untouched (frame 1).
struct StarRange {
    const char* star;
    const char* field;
    std::vector<std::pair<double, int>> from;  // (lower bound, frame), ascending
    std::vector<double> thresholds;            // every test value, in the order applied
};

const StarRange kStars[] = {
    {"StarSounds", "soundCount", {{2, 6}, {10, 9}}, {2, 27, 67, 10}},
    {"StarSpelling", "levelStage", {{22, 7}, {37, 8}, {58, 9}}, {50, 22, 37, 58}},
    {"StarLowerCase", "writingLowerCount", {{1, 6}, {2, 7}}, {1, 2}},
    {"StarUpperCase", "writingUpperCount", {{1, 6}, {2, 7}}, {1, 2}},
    {"StarNumbers", "writingNumsCount", {{1, 6}, {2, 7}}, {1, 2}},
    {"StarPopBalloon", "balloonStarCount", {{100, 6}, {200, 7}, {300, 8}}, {100, 200, 300}},
    {"StarAnimals", "animalCount", {{3, 6}, {6, 7}, {15, 8}}, {3, 6, 15}},
    {"StarGaming", "extraGameCount", {{1, 6}, {2, 7}}, {1, 2}},
};

int expectedFrame(const StarRange& s, double value) {
    int frame = 1;
    for (const auto& [bound, f] : s.from)
        if (value >= bound) frame = f;
    return frame;
}

TEST(ScoreBoard, EveryStarAtAndJustBelowEveryThreshold) {
    ShellApp app;
    app.startOnMainMenu();
    for (const StarRange& s : kStars) {
        // An empty text reads 0; the balloon visits, which no star shows, stay high to show that.
        std::vector<std::string> texts{"", "0", "1000"};
        for (double t : s.thresholds) {
            texts.push_back(numtext::write(t));
            texts.push_back(numtext::write(t - 1));
        }
        for (const std::string& text : texts) {
            Clip& b = visit(app, {{s.field, text}, {"balloonCount", "999"}});
            EXPECT_EQ(b.child(s.star).frame(), expectedFrame(s, numtext::read(text).value()))
                << s.star << " with " << s.field << " \"" << text << "\"";
            EXPECT_FALSE(b.child(s.star).playing());
            leave(app);
        }
        app.clip(std::string("PlayerInfoHolder/") + s.field).setText("0");
    }
}

} // namespace
} // namespace qv::test
