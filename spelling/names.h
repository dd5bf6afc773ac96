#pragma once
// Names and frames of the spelling clip that its parts use to reach each other.

#include <string_view>

namespace qv::spelling {

// The spelling clip and its instance on the root.
inline constexpr const char* kSpellingType = "SpellingMainGame_106";
inline constexpr std::string_view kSpellingInstance = "SpellingGame";
inline constexpr std::string_view kMenuLabel = "spellingMenu";

// Its frames: the lead-in 1 to 4, the menu on 5, then segments of three frames, 57 levels and three
// word reviews (segment j on frames 3j+3 to 3j+5).
inline constexpr int kMenuFrame = 5;
inline constexpr int kSpellingFrames = 185;
constexpr int segmentFirst(int segment) { return 3 * segment + 3; }
constexpr int segmentLast(int segment) { return 3 * segment + 5; }
constexpr int levelFirstFrame(int level) { return segmentFirst(level); }
constexpr int levelRestFrame(int level) { return segmentLast(level); }
constexpr int reviewSegment(int page) { return 57 + page; }
inline constexpr int kFirstLevelFrame = 6;
inline constexpr int kLastLevelFrame = 176;

// Children of the spelling clip.
inline constexpr std::string_view kBoardName = "AnimalSounds";
inline constexpr std::string_view kBackgroundHolderName = "playRandomBG";
inline constexpr std::string_view kBackgroundName = "playRandom";
inline constexpr std::string_view kSayWordName = "myVolBtn";
inline constexpr std::string_view kContinueName = "myContinueBtn";
inline constexpr std::string_view kMenuButtonName = "mymenu_btn";
inline constexpr std::string_view kMainMenuButtonName = "myMainMenu";
inline constexpr std::string_view kGuardName = "endgame1";

// Children of a level board.
inline constexpr std::string_view kWordName = "playSound";
inline constexpr std::string_view kNextName = "NextBtn";
inline constexpr std::string_view kReplayName = "rePlaytBtn";

// The inner button of most screen buttons.
inline constexpr std::string_view kSelectName = "selectBtn";

} // namespace qv::spelling
