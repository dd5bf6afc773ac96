#pragma once
// The letter board, the activity's clip on the root's "SoundGame" section: the letter grid with its 26
// letter buttons, the letter-pair page with its 17 pair buttons, and one section per letter holding
// that letter's page as `playSounds`. It counts in `soundCount`.

#include "engine/clip_type.h"
#include "sound/voices.h"

#include <string_view>

namespace qv::letters {

inline constexpr std::string_view kBoardType = "SoundLetters_A_ZLetters1_24";
inline constexpr std::string_view kMainMenuButton = "SoundLetters_MainMenuMov_52";
inline constexpr std::string_view kMainMenuHandler = "myMainMenuSounds";
inline constexpr std::string_view kPageInstance = "playSounds";

// The clip type of each letter button and letter-pair button.
std::string letterButtonType(char letter);
std::string pairButtonType(std::string_view pair);

// Pair keys light by the voices of the sound banks.
void defineBoard(Library& library, const sound::Voices& voices);

} // namespace qv::letters
