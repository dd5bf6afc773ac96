#pragma once
// The activity's screen buttons: each holds one inner button, stops on its own frame 1 and binds the
// inner button there, and acts on its parent (the board, or for the arrows the letter page).

#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::letters {

enum class Tap {
    OpenPairs,         // "Click", then the board to the letter-pair page, stopped (its frame plays on)
    GridFromPairs,     // "Click", then the board to the letter grid, stopped (its frame plays on)
    GridFromSection,   // "Click", then the board to the letter grid, playing
    StepBack,          // the page one frame back
    StepForward,       // the page one frame forward
};

enum class Face { Pairs, Grid, LeftArrow, RightArrow };

struct ScreenButton {
    std::string_view className;
    std::string_view faceClass;  // the inner button's clip type
    std::string_view inner;      // the inner button's instance name
    std::string_view handler;    // the pairs button's handler is the "back" one, and vice versa
    Tap tap;
    Face face;
};

inline constexpr std::string_view kPairsButton = "SoundNextMovie_54";
inline constexpr std::string_view kPairsBackButton = "SoundBackMovie_73";
inline constexpr std::string_view kLetterBackButton = "SoundReturntoMenuMovie_79";
inline constexpr std::string_view kLeftArrow = "SoundLeftButtonMovie_78";
inline constexpr std::string_view kRightArrow = "SoundRightButtonMovie_76";

inline constexpr std::array<ScreenButton, 5> kScreenButtons{{
    {kPairsButton, "SoundNextFace_54", "selectBtn", "nwSoundBackBtn", Tap::OpenPairs, Face::Pairs},
    {kPairsBackButton, "SoundBackFace_73", "selectBtn", "nwSoundNextBtn", Tap::GridFromPairs, Face::Grid},
    {kLetterBackButton, "SoundReturntoMenuFace_79", "selectBtn", "soundsBackBtn1", Tap::GridFromSection, Face::Grid},
    {kLeftArrow, "SoundLeftButtonFace_78", "myLeftBtn1", "myBtnAlphabetBackBtn", Tap::StepBack, Face::LeftArrow},
    {kRightArrow, "SoundRightButtonFace_76", "myRightBtn1", "myBtnAlphabetNextBtn", Tap::StepForward,
     Face::RightArrow},
}};

void defineScreenButtons(Library& library);

} // namespace qv::letters
