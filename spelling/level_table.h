#pragma once
// The 57 spelling levels: each has a level button on its page of the level choice, a board of word
// blocks and a segment of the spelling clip. Everything else about a level follows from its row.

#include <array>
#include <string>
#include <string_view>

namespace qv::spelling {

struct LevelMember {
    int level;
    std::string_view boardClass;   // the level board, shown as `AnimalSounds`
    std::string_view buttonClass;  // its button on the level choice
    std::string_view handler;      // the button's click handler
    int blocks;                    // word blocks on the board, one word each
};

// clang-format off
inline constexpr std::array<LevelMember, 57> kLevels{{
    {1, "_0Level1Movie_184", "SpellingSelectLevel1_110", "myGameLevelSelect_1", 5},
    {2, "_0Level2Movie_208", "SpellingSelectLevel2_112", "myGameLevelSelect_2", 5},
    {3, "_0Level3Movie_218", "SpellingSelectLevel3_113", "myGameLevelSelect_3", 5},
    {4, "_0Level4Movie_225", "SpellingSelectLevel4_120", "myGameLevelSelect_4", 5},
    {5, "_0Level5Movie_233", "SpellingSelectLevel5_123", "myGameLevelSelect_5", 5},
    {6, "_0Level6Movie_242", "SpellingSelectLevel6_126", "myGameLevelSelect_6", 5},
    {7, "_0Level7Movie_249", "SpellingSelectLevel7_129", "myGameLevelSelect_7", 5},
    {8, "_0Level8Movie_258", "SpellingSelectLevel8_114", "myGameLevelSelect_8", 5},
    {9, "_0Level9Movie_265", "SpellingSelectLevel9_115", "myGameLevelSelect_9", 5},
    {10, "_0Level10Movie_271", "SpellingSelectLevel10_116", "myGameLevelSelect_10", 4},
    {11, "_0Level11Movie_276", "SpellingSelectLevel11_121", "myGameLevelSelect_11", 5},
    {12, "_0Level12Movie_283", "SpellingSelectLevel12_124", "myGameLevelSelect_12", 5},
    {13, "_0Level13Movie_289", "SpellingSelectLevel13_127", "myGameLevelSelect_13", 5},
    {14, "_0Level14Movie_295", "SpellingSelectLevel14_130", "myGameLevelSelect_14", 5},
    {15, "_0Level15Movie_301", "SpellingSelectLevel15_117", "myGameLevelSelect_15", 5},
    {16, "_0Level16Movie_308", "SpellingSelectLevel16_118", "myGameLevelSelect_16", 5},
    {17, "_0Level17Movie_315", "SpellingSelectLevel17_119", "myGameLevelSelect_17", 5},
    {18, "_0Level18Movie_321", "SpellingSelectLevel18_122", "myGameLevelSelect_18", 5},
    {19, "_0Level19Movie_327", "SpellingSelectLevel19_125", "myGameLevelSelect_19", 5},
    {20, "_0Level20Movie_333", "SpellingSelectLevel20_128", "myGameLevelSelect_20", 5},
    {21, "_0Level21Movie_339", "SpellingSelectLevel21_131", "myGameLevelSelect_21", 5},
    {22, "_0Level22Movie_346", "SpellingSelectLevel22_139", "myGameLevelSelect_22", 5},
    {23, "_0Level23Movie_354", "SpellingSelectLevel23_140", "myGameLevelSelect_23", 5},
    {24, "_0Level24Movie_361", "SpellingSelectLevel24_141", "myGameLevelSelect_36", 5},
    {25, "_0Level25Movie_368", "SpellingSelectLevel25_146", "myGameLevelSelect_25", 5},
    {26, "_0Level26Movie_376", "SpellingSelectLevel26_148", "myGameLevelSelect_26", 4},
    {27, "_0Level27Movie_381", "SpellingSelectLevel27_150", "myGameLevelSelect_27", 5},
    {28, "_0Level28Movie_388", "SpellingSelectLevel28_152", "myGameLevelSelect_28", 5},
    {29, "_0Level29Movie_394", "SpellingSelectLevel29_142", "myGameLevelSelect_29", 4},
    {30, "_0Level30Movie_399", "SpellingSelectLevel30_143", "myGameLevelSelect_30", 5},
    {31, "_0Level31Movie_406", "SpellingSelectLevel31_144", "myGameLevelSelect_31", 4},
    {32, "_0Level32Movie_413", "SpellingSelectLevel32_147", "myGameLevelSelect_32", 5},
    {33, "_0Level33Movie_418", "SpellingSelectLevel33_149", "myGameLevelSelect_33", 4},
    {34, "_0Level34Movie_423", "SpellingSelectLevel34_151", "myGameLevelSelect_34", 4},
    {35, "_0Level35Movie_429", "SpellingSelectLevel35_153", "myGameLevelSelect_35", 5},
    {36, "_0Level36Movie_435", "SpellingSelectLevel36_145", "myGameLevelSelect_New36", 5},
    {37, "_0Level37Movie_441", "SpellingSelectLevel37_157", "myGameLevelSelect_37", 5},
    {38, "_0Level38Movie_447", "SpellingSelectLevel38_158", "myGameLevelSelect_38", 5},
    {39, "_0Level39Movie_453", "SpellingSelectLevel39_159", "myGameLevelSelect_39", 5},
    {40, "_0Level40Movie_459", "SpellingSelectLevel40_160", "myGameLevelSelect_40", 5},
    {41, "_0Level41Movie_465", "SpellingSelectLevel41_161", "myGameLevelSelect_41", 5},
    {42, "_0Level42Movie_471", "SpellingSelectLevel42_162", "myGameLevelSelect_42", 5},
    {43, "_0Level43Movie_478", "SpellingSelectLevel43_163", "myGameLevelSelect_43", 4},
    {44, "_0Level44Movie_483", "SpellingSelectLevel44_164", "myGameLevelSelect_44", 5},
    {45, "_0Level45Movie_489", "SpellingSelectLevel45_165", "myGameLevelSelect_45", 5},
    {46, "_0Level46Movie_495", "SpellingSelectLevel46_166", "myGameLevelSelect_46", 3},
    {47, "_0Level47Movie_499", "SpellingSelectLevel47_167", "myGameLevelSelect_47", 5},
    {48, "_0Level48Movie_505", "SpellingSelectLevel48_168", "myGameLevelSelect_47", 5},
    {49, "_0Level49Movie_511", "SpellingSelectLevel49_169", "myGameLevelSelect_47", 5},
    {50, "_0Level50Movie_517", "SpellingSelectLevel50_170", "myGameLevelSelect_47", 5},
    {51, "_0Level51Movie_523", "SpellingSelectLevel51_171", "myGameLevelSelect_47", 3},
    {52, "_0Level52Movie_527", "SpellingSelectLevel52_172", "myGameLevelSelect_47", 5},
    {53, "_0Level53Movie_534", "SpellingSelectLevel53_173", "myGameLevelSelect_47", 5},
    {54, "_0Level54Movie_541", "SpellingSelectLevel54_174", "myGameLevelSelect_47", 5},
    {55, "_0Level55Movie_547", "SpellingSelectLevel55_175", "myGameLevelSelect_47", 5},
    {56, "_0Level56Movie_554", "SpellingSelectLevel56_176", "myGameLevelSelect_47", 5},
    {57, "_0Level57Movie_560", "SpellingSelectLevel57_177", "myGameLevelSelect_47", 10},
}};
// clang-format on

inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

constexpr const LevelMember& levelMember(int level) { return kLevels[static_cast<std::size_t>(level - 1)]; }

// The three pages of the level choice.
struct LevelPage {
    int page;
    int firstLevel;
    int lastLevel;
};
inline constexpr std::array<LevelPage, 3> kPages{{{1, 1, 21}, {2, 22, 36}, {3, 37, 57}}};

constexpr int pageOfLevel(int level) { return level <= 21 ? 1 : level <= 36 ? 2 : 3; }
constexpr const LevelPage& levelPage(int page) { return kPages[static_cast<std::size_t>(page - 1)]; }

// The page a board records for the level choice to open on next: that of the level after it
// (level 57, which has none, records its own).
constexpr int recordedPage(int level) { return pageOfLevel(level < kLevelCount ? level + 1 : level); }

// The last level of each page ends with the final next-level button, which returns to the spelling
// menu; the others step straight into the next level.
constexpr bool endsWithFinalButton(int level) { return level == levelPage(pageOfLevel(level)).lastLevel; }

inline std::string levelLabel(int level) { return "GameLevel" + std::to_string(level); }

} // namespace qv::spelling
