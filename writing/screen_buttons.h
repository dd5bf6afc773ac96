#pragma once
// The handwriting screen's own buttons: one component, each member a screen button holding
// `selectBtn`, bound on its frame 1 (where it stops) to a handler that first asks for "Click".

#include "writing/drawings/glyphs.h"
#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::writing {

enum class Tap {
    ChooseLower,   // `writingCount` + 1, the screen to "writingGame_1"
    ChooseUpper,   // `writingCount` + 1, the screen to "writingGame_2"
    ChooseDigits,  // `writingCount` + 1, the screen to "writingGame_3"
    Next,          // disarm the item, the screen one frame on
    Back,          // disarm the item, the screen one frame back
    ItemMenu,      // the item to its jingle frame, the screen to the set menu
    WellDone,      // the screen to the set menu
};

enum class Face { SetLower, SetUpper, SetDigits, Next, Skip, Back, ItemMenu, WellDone };

struct ScreenButton {
    std::string_view className;
    std::string_view handler;
    Tap tap;
    Face face;
};

inline constexpr std::string_view kLowerSetButton = "Writing_abcLow_888";
inline constexpr std::string_view kUpperSetButton = "Writing_abcHigh_887";
inline constexpr std::string_view kDigitSetButton = "Writing_123_885";
inline constexpr std::string_view kNextButton = "Writing_Next_904";
inline constexpr std::string_view kSkipButton = "Writing_SkipMov_905";
inline constexpr std::string_view kBackButton = "Writing_Back_909";
inline constexpr std::string_view kItemMenuButton = "Writing_MenuMovMenu_903";
inline constexpr std::string_view kWellDoneButton = "WritingWellDoneMov_958";

inline constexpr std::array<ScreenButton, 8> kScreenButtons{{
    {kLowerSetButton, "writingLetters_1", Tap::ChooseLower, Face::SetLower},
    {kUpperSetButton, "writingLetters_2", Tap::ChooseUpper, Face::SetUpper},
    {kDigitSetButton, "writingLetters_3", Tap::ChooseDigits, Face::SetDigits},
    {kNextButton, "WritingNext", Tap::Next, Face::Next},
    {kSkipButton, "WritingSkip", Tap::Next, Face::Skip},
    {kBackButton, "WritingBack", Tap::Back, Face::Back},
    {kItemMenuButton, "WritingMenu", Tap::ItemMenu, Face::ItemMenu},
    {kWellDoneButton, "WritingWellDone_Btn", Tap::WellDone, Face::WellDone},
}};

void defineScreenButtons(Library& library);

} // namespace qv::writing
