#pragma once
// The way back to the main menu, shared by every activity screen.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <string>

namespace qv::shell {

// The return-to-menu step: "Click" on the effects player, a save ("reSaveData" on the save-data
// controller, jump and stop), and the root to "MainMenuGame" (jump and stop).
void returnToMenu(Clip& from);

// Defines one member of the main-menu button family: a screen button holding `selectBtn`, whose
// frame 1 stops it and binds selectBtn's click to `handler`, which performs the return-to-menu step.
// Every member looks alike (a house on a round button).
void defineMainMenuButton(Library& library, const std::string& className, const std::string& handler);

} // namespace qv::shell
