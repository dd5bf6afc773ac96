#pragma once
// The level choice on the spelling menu: three pages of level buttons (levels 1 to 21, 22 to 36 and
// 37 to 57) with arrows that slide between them, each level open or locked by `levelStage`, and on
// each page a gate to the word review of its levels.

#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::spelling {

inline constexpr const char* kLevelChoiceType = "SpellingFullLevelSelect_108";
inline constexpr int kLevelChoiceFrames = 45;
inline constexpr std::string_view kRightArrowName = "myRightBtn1";
inline constexpr std::string_view kLeftArrowName = "myLeftBtn1";
inline constexpr std::string_view kGateName = "WordSelect";
inline constexpr std::string_view kLevelButtonName = "myButton";

// A page of the level choice: its zone page with the level buttons, its word-review gate, and the
// `levelStage` thresholds of the gate.
struct PageMember {
    int page;
    std::string_view zoneClass;
    std::string_view gateClass;
    std::string_view gateHandler;
    int lowerThreshold;  // the gate shows from here on
    int upperThreshold;  // the gate's own first frame shows it from here on
    std::string_view reviewLabel;
};

inline constexpr std::array<PageMember, 3> kPageMembers{{
    {1, "SpellingZone1Levels1_10_109", "WordSelectMoviebtn1_134", "wordSelectNewMenu1", 2, 21, "wordSelect1"},
    {2, "SpellingZone1Levels11_20_138", "WordSelectMoviebtn2_154", "wordSelectNewMenu2", 23, 36, "wordSelect2"},
    {3, "SpellingZone1Levels31_40_156", "WordSelectMoviebtn3_178", "wordSelectNewMenu3", 38, 57, "wordSelect3"},
}};

// A move of the level choice on an arrow tap: a jump to a label or frame, with play, or else play on.
struct ArrowMove {
    std::string_view handler;  // empty: the arrow takes no taps on this page frame
    std::string_view label;
    int frame = 0;
};

// A frame on which the level choice rests and shows one page, and what its arrows do there.
struct PageFrame {
    int frame;
    int page;
    ArrowMove right;
    ArrowMove left;
};

inline constexpr std::array<PageFrame, 5> kPageFrames{{
    {5, 1, {"TitleNewPlaynext1", "", 0}, {}},
    {15, 2, {"TitlePlaynext2", "", 0}, {"TitlePlaynext5", "playZone1", 0}},
    {25, 3, {}, {"TitlePlaynext4", "", 0}},
    {35, 2, {"TitlePlaynext8", "playZone3", 0}, {"TitlePlaynext9", "", 0}},
    {45, 1, {"TitleNewPlaynext10", "", 6}, {}},
}};

// The slides: nine frames each from the frame after a page frame; the first frame plays on.
struct Slide {
    int first;
    int fromPage;
    int toPage;
    std::string_view label;
};
inline constexpr std::array<Slide, 4> kSlides{
    {{6, 1, 2, ""}, {16, 2, 3, "playZone3"}, {26, 3, 2, ""}, {36, 2, 1, "playZone1"}}};
inline constexpr int kSlideFrames = 9;

// The page frame of `page` that the entry (by `ZoneSelect`) jumps to.
constexpr int entryFrame(int page) { return page == 1 ? 5 : page == 2 ? 15 : 25; }

void defineLevelChoice(Library& library);

} // namespace qv::spelling
