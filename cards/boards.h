#pragma once
// The six card boards (one component over the board table) and the board chooser `playRandom`,
// which shows one of them at random and holds the card game's main-menu button.

#include "engine/clip_type.h"

#include <string_view>

namespace qv::cards {

inline constexpr const char* kChooserType = "Cards_RandomGames_1099";
inline constexpr std::string_view kBoardInstance = "playCards";
inline constexpr const char* kMainMenuButton = "Card1_MainMenuMov_1124";
inline constexpr const char* kMainMenuHandler = "myMainMenuCards";

void defineBoards(Library& library);
void defineChooser(Library& library);

} // namespace qv::cards
