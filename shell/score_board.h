#pragma once
// The score board on the root's "moreInfo" section: six counts copied from the player-info holder and
// eight stars showing progress, filled once per visit on the board's frame 5.

#include "data/holder_fields.h"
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
    {"mySounds", holder::kSoundCount, 0},
    {"mySpell", holder::kSpellingCount, 1},
    {"myWrite", holder::kWritingCount, 2},
    {"myPop", holder::kBalloonCount, 3},
    {"myAnimal", holder::kAnimalCount, 4},
    {"myGame", holder::kExtraGameCount, 5},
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
    {"StarSounds", holder::kSoundCount, {{{2, 6}, {27, 7}, {67, 8}, {10, 9}}}, 4, 0, 0},
    {"StarSpelling", holder::kLevelStage, {{{50, 6}, {22, 7}, {37, 8}, {58, 9}}}, 4, 1, 0},
    {"StarLowerCase", holder::kWritingLowerCount, {{{1, 6}, {2, 7}}}, 2, 2, 0},
    {"StarUpperCase", holder::kWritingUpperCount, {{{1, 6}, {2, 7}}}, 2, 2, 1},
    {"StarNumbers", holder::kWritingNumsCount, {{{1, 6}, {2, 7}}}, 2, 2, 2},
    {"StarPopBalloon", holder::kBalloonStarCount, {{{100, 6}, {200, 7}, {300, 8}}}, 3, 3, 0},
    {"StarAnimals", holder::kAnimalCount, {{{3, 6}, {6, 7}, {15, 8}}}, 3, 4, 0},
    {"StarGaming", holder::kExtraGameCount, {{{1, 6}, {2, 7}}}, 2, 5, 0},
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
