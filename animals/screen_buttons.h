#pragma once
// The activity's own screen buttons (arrows, return-to-page buttons, replay): one component, each
// member a screen button holding `selectBtn` that stops on its frame 1 and binds its handler there.

#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::animals {

enum class Tap {
    NextPage,      // "Click", then the activity one frame on (page 1 to page 2)
    PreviousPage,  // "Click", then the activity one frame back (page 2 to page 1)
    ToPage1,       // "Click", then the activity to page 1, stopped
    ToPage2,       // "Click", then the activity to page 2, stopped
    Replay,        // stop every sound, then step the parent (the activity) back to the call frame
};

enum class Icon { ForwardArrow, BackArrow, Page1, Page2, Speaker };

struct ScreenButton {
    std::string_view className;
    std::string_view handler;  // the forward arrow's handler really is the "back" one, and vice versa
    Tap tap;
    Icon icon;
};

inline constexpr std::string_view kForwardArrow = "Animals_NextMovie_1082";
inline constexpr std::string_view kBackArrow = "Animals_BackMovie_1093";
inline constexpr std::string_view kReplay = "PlaySoundMovie_1094";
inline constexpr std::string_view kMainMenuButton = "Animals_MainMenuMov_1081";
inline constexpr std::string_view kMainMenuHandler = "myMainMenuAnimal";

inline constexpr std::array<ScreenButton, 6> kScreenButtons{{
    {kForwardArrow, "AnimalsBackBtn", Tap::NextPage, Icon::ForwardArrow},
    {kBackArrow, "AnimalsNextBtn", Tap::PreviousPage, Icon::BackArrow},
    {"Animals_SubMenuMovie1_1096", "AnimalsSubMenu_1", Tap::ToPage1, Icon::Page1},
    {"Animals_SubMenuMovie2_1097", "AnimalsSubMenu_2", Tap::ToPage1, Icon::Page1},
    {"Animals_SubMenuMovie3_1098", "AnimalsSubMenu_3", Tap::ToPage2, Icon::Page2},
    {kReplay, "playSoundAgain", Tap::Replay, Icon::Speaker},
}};

void defineScreenButtons(Library& library);

} // namespace qv::animals
