#pragma once
// The score board on the root's "moreInfo" section: six counts copied from the player-info holder and
// eight stars showing progress, filled once per visit on the board's frame 5.

#include "engine/clip_type.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace qv::shell {

inline constexpr const char* kScoreBoardType = "ScorBoardMovie_1159";
inline constexpr const char* kScoreStarType = "ScoreBoardStar_1161";

struct ScoreCount {
    std::string_view text;   // the board's text field
    std::string_view field;  // the holder field it shows, unchanged
    int row;
};

inline constexpr std::array<ScoreCount, 6> kScoreCounts{{
    {"mySounds", "soundCount", 0},
    {"mySpell", "spellingCount", 1},
    {"myWrite", "writingCount", 2},
    {"myPop", "balloonCount", 3},
    {"myAnimal", "animalCount", 4},
    {"myGame", "extraGameCount", 5},
}};

struct StarTest {
    double atLeast;
    int frame;
};

// Tests are applied in order; every one that holds sends the star to its frame, so the last decides.
struct ScoreStar {
    std::string_view star;
    std::string_view field;
    std::array<StarTest, 4> tests;
    int testCount;
    int row;
    int slot;
};

inline constexpr std::array<ScoreStar, 8> kScoreStars{{
    {"StarSounds", "soundCount", {{{2, 6}, {27, 7}, {67, 8}, {10, 9}}}, 4, 0, 0},
    {"StarSpelling", "levelStage", {{{50, 6}, {22, 7}, {37, 8}, {58, 9}}}, 4, 1, 0},
    {"StarLowerCase", "writingLowerCount", {{{1, 6}, {2, 7}}}, 2, 2, 0},
    {"StarUpperCase", "writingUpperCount", {{{1, 6}, {2, 7}}}, 2, 2, 1},
    {"StarNumbers", "writingNumsCount", {{{1, 6}, {2, 7}}}, 2, 2, 2},
    {"StarPopBalloon", "balloonStarCount", {{{100, 6}, {200, 7}, {300, 8}}}, 3, 3, 0},
    {"StarAnimals", "animalCount", {{{3, 6}, {6, 7}, {15, 8}}}, 3, 4, 0},
    {"StarGaming", "extraGameCount", {{{1, 6}, {2, 7}}}, 2, 5, 0},
}};

// How many stars a row's star can show: as many as its highest test's frame fills.
constexpr int starSlots(const ScoreStar& s) {
    int last = 5;
    for (int i = 0; i < s.testCount; ++i) last = std::max(last, s.tests[static_cast<std::size_t>(i)].frame);
    return last - 5;
}

// The star's clip type: one per number of slots, so a row that has earned all it can looks full.
std::string scoreStarType(int slots);

void defineScoreBoard(Library& library);

} // namespace qv::shell
