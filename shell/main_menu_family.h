#pragma once
// The main-menu button family: one screen button per activity screen, each holding `selectBtn`, bound
// on its frame 1 to a handler of its own. Every member performs the return-to-menu step but the
// balloon game's, which saves and hands over to the game's closing frames instead.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::shell {

enum class MenuStep {
    ReturnToMenu,      // "Click", save, root to "MainMenuGame"
    CloseBalloonGame,  // "Click", save, `ballGame` to its frame 6
};

struct MainMenuMember {
    std::string_view className;
    std::string_view handler;
    MenuStep step;
};

inline constexpr std::array<MainMenuMember, 7> kMainMenuFamily{{
    {"MainMenu_MainMenuMov_1163", "myMainMenuMainMnu", MenuStep::ReturnToMenu},  // score board
    {"SoundLetters_MainMenuMov_52", "myMainMenuSounds", MenuStep::ReturnToMenu},
    {"WritingLetters_MainMenuMov_889", "myMainMenuWriting", MenuStep::ReturnToMenu},
    {"Animals_MainMenuMov_1081", "myMainMenuAnimal", MenuStep::ReturnToMenu},
    {"Card1_MainMenuMov_1124", "myMainMenuCards", MenuStep::ReturnToMenu},
    {"BalloonMainMenuMov_1068", "myMainMenuBaloon", MenuStep::CloseBalloonGame},
    // The spelling menu's way back to the main menu.
    {"SpellingMenu_MainMenuMov_108", "myMainMenuSpelling", MenuStep::ReturnToMenu},
}};

// The button every member holds, and its clip type (a house on a round button).
inline constexpr std::string_view kSelectButtonName = "selectBtn";
inline constexpr const char* kHouseButtonType = "MainMenuHouseButton_1164";

// The family's row for a class, or nullptr.
const MainMenuMember* mainMenuMember(std::string_view className);

// Defines a member; its house button type too, the first time.
void defineMainMenuMember(Library& library, const MainMenuMember& member);

// The balloon member's step: "Click", a save, and `ballGame` of the root to its frame 6 (jump and stop).
void closeBalloonGame(Clip& from);

} // namespace qv::shell
