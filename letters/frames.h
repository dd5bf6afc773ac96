#pragma once
// The timelines of the letter board and of a letter page: their frames and labels.

#include <string_view>

namespace qv::letters {

// The letter board: the letter grid (1 to 5), the letter-pair page (6 to 10), then one section of five
// frames per letter, each resting on its fifth.
inline constexpr int kBoardFrames = 140;
inline constexpr std::string_view kGridLabel = "mySounds";
inline constexpr std::string_view kPairsLabel = "myDoubleSounds";
inline constexpr int kGridFirst = 1;
inline constexpr int kGridStop = 5;
inline constexpr int kPairsFirst = 6;
inline constexpr int kPairsStop = 10;
constexpr int sectionFirst(int letterIndex) { return 11 + 5 * letterIndex; }
constexpr int sectionStop(int letterIndex) { return sectionFirst(letterIndex) + 4; }

// A letter page: it waits on 5 until the board starts it on 6; the sequence asks the letter's name on
// 6, its sound on 30, the picture word on 56 and the jingle on 89; then it rests among 91 to 93 and 96.
inline constexpr int kPageFrames = 97;
inline constexpr int kPageWait = 5;
inline constexpr int kPageStart = 6;
inline constexpr int kPageSound = 30;
inline constexpr int kPageWord = 56;
inline constexpr int kPageEnd = 89;
inline constexpr int kPageWrapBeforeName = 90;
inline constexpr int kPageReplayName = 91;
inline constexpr int kPageReplaySound = 92;
inline constexpr int kPageReplayWord = 93;
inline constexpr int kPageWrapAfterWord = 94;
inline constexpr int kPageWrapBeforeQuiet = 95;
inline constexpr int kPageQuiet = 96;
inline constexpr int kPageWrapAfterQuiet = 97;

// Each label on a frame where the page rests. The quiet frame is reached only through its label.
inline constexpr std::string_view kRestLabel = "startmySounds";  // 96
inline constexpr std::string_view kFirstLabel = "FirstLetter";   // 91
inline constexpr std::string_view kSecondLabel = "SecondLetter"; // 92
inline constexpr std::string_view kLastLabel = "endmySounds";    // 93

} // namespace qv::letters
