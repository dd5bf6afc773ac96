#pragma once
// Stand-ins for the activities, so that the shell's own tests can enter and leave every root section
// without building the activities: a screen with the activity's picture and name, and the activity's
// main-menu button. The balloon stand-in has the game's two closing frames; the card stand-in is the
// six-frame board chooser with a face-up pair on each board.

#include "shell/drawings/icons.h"
#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::test {

enum class StandInKind { Screen, BalloonGame, CardChooser };

struct StandIn {
    std::string_view clipType;
    std::string_view title;
    art::Icon icon;
    std::string_view member;          // its main-menu family member
    std::string_view memberInstance;
    StandInKind kind;
};

inline constexpr std::array<StandIn, 6> kStandIns{{
    {"SoundLetters_A_ZLetters1_24", "Letter sounds", art::Icon::LetterSounds, "SoundLetters_MainMenuMov_52",
     "mymenu_btn", StandInKind::Screen},
    // Not `mymenu_btn`: on the spelling clip that name leads to the spelling menu.
    {"SpellingMainGame_106", "Spelling", art::Icon::Spelling, "SpellingMenu_MainMenuMov_108", "myMainMenu",
     StandInKind::Screen},
    {"WritingMovie_883", "Handwriting", art::Icon::Handwriting, "WritingLetters_MainMenuMov_889", "mymenu_btn",
     StandInKind::Screen},
    {"BalloonGame_1030", "Balloons", art::Icon::Balloons, "BalloonMainMenuMov_1068", "mymenu_btn",
     StandInKind::BalloonGame},
    {"AnimalSounds_1069", "Animal sounds", art::Icon::Animals, "Animals_MainMenuMov_1081", "mymenu_btn",
     StandInKind::Screen},
    {"Cards_RandomGames_1099", "Cards", art::Icon::Cards, "Card1_MainMenuMov_1124", "mymenu_btn",
     StandInKind::CardChooser},
}};

inline constexpr int kCardBoards = 6;

// Defines a stand-in for each activity clip type that the library does not hold yet. Call it before
// shell::defineShell.
void defineStandIns(Library& library);

} // namespace qv::test
