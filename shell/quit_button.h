#pragma once
// The main menu's quit button: a tap on `newGame` stops every sound and ends the app on every device;
// on "ARM" devices it also answers the life cycle while on screen, the back key ending the app.

#include "engine/clip_type.h"

namespace qv::shell {

inline constexpr const char* kQuitButtonType = "MainMenuQuiteBtnMovie_17";

void defineQuitButton(Library& library);

} // namespace qv::shell
