#pragma once
// The root clip: the opening (frames 1 to 37) with the load at its end, the main menu on 38, and seven
// sections of five frames, each playing into its stop frame, which holds the section's clip.

#include "data/holder_fields.h"
#include "shell/drawings/icons.h"
#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::shell {

inline constexpr int kRootFrames = 73;
inline constexpr int kOpeningStopAllFrame = 34;
inline constexpr int kOpeningLastFrame = 37;
inline constexpr int kMainMenuFrame = 38;
inline constexpr std::string_view kMainMenuLabel = "MainMenuGame";
inline constexpr const char* kTitleType = "MainMenuTITLEFENNOWICK_13";

struct RootSection {
    std::string_view label;     // on the section's first frame
    int first;                  // the stop frame is first + 4
    std::string_view clipType;  // the activity's clip, standing on the whole section
    std::string_view instance;  // its instance name on the root; may be empty
    art::Icon icon;
    std::string_view raises;         // a holder field raised on the stop frame; may be empty
    std::string_view restartsPick;   // a pick clip sent to its frame 1 on the section's fourth frame
};

inline constexpr std::array<RootSection, 7> kRootSections{{
    {"SoundGame", 39, "SoundLetters_A_ZLetters1_24", "", art::Icon::LetterSounds, "", ""},
    {"SpellingGame", 44, "SpellingMainGame_106", "SpellingGame", art::Icon::Spelling, "", ""},
    {"WritingGame", 49, "WritingMovie_883", "WritingGame", art::Icon::Handwriting, "", ""},
    {"BalloonGame", 54, "BalloonGame_1030", "ballGame", art::Icon::Balloons, holder::kBalloonCount, ""},
    {"AnimalGame", 59, "AnimalSounds_1069", "AnimalSounds", art::Icon::Animals, "", ""},
    {"CardGame", 64, "Cards_RandomGames_1099", "playRandom", art::Icon::Cards, holder::kExtraGameCount, "playRandom"},
    {"moreInfo", 69, "ScorBoardMovie_1159", "", art::Icon::Scores, "", ""},
}};

inline constexpr int stopFrame(const RootSection& s) { return s.first + 4; }

// The title clip's buttons, bound on its frame 5; each sends the root to a section (jump and play).
struct TitleButton {
    std::string_view instance;
    std::string_view handler;
    std::string_view section;
    std::string_view className;
    art::Icon icon;
    double x;
    double y;
};

inline constexpr std::array<TitleButton, 7> kTitleButtons{{
    {"TitleBtn1", "BtnAccess_1", "SoundGame", "MainMenuTitleButton_1", art::Icon::LetterSounds, 95, 90},
    {"TitleBtn2", "BtnAccess_2", "SpellingGame", "MainMenuTitleButton_2", art::Icon::Spelling, 265, 90},
    {"TitleBtn3", "BtnAccess_3", "WritingGame", "MainMenuTitleButton_3", art::Icon::Handwriting, 435, 90},
    {"TitleBtn4", "BtnAccess_4", "BalloonGame", "MainMenuTitleButton_4", art::Icon::Balloons, 95, 230},
    {"TitleBtn5", "BtnAccess_5", "AnimalGame", "MainMenuTitleButton_5", art::Icon::Animals, 265, 230},
    {"TitleBtn6", "BtnAccess_6", "CardGame", "MainMenuTitleButton_6", art::Icon::Cards, 435, 230},
    {"MoreGames", "BtnMoreGames", "moreInfo", "MainMenuMoreGamesButton_7", art::Icon::Scores, 625, 160},
}};

// The title clip and its buttons, and the root (which places every other shell clip by name).
void defineTitle(Library& library);
void defineRoot(Library& library);

} // namespace qv::shell
