#pragma once
// The pause of a spelling level and the spelling clip's two life-cycle guards. On "ARM" devices the
// levels' guard answers activation, deactivation and the back key by rewinding the current word to
// its frame 1, holding it there and showing the continue button; the menu's guard only silences.

#include "engine/clip.h"
#include "engine/clip_type.h"

namespace qv::spelling {

inline constexpr const char* kMenuGuardType = "QuiteGame1_107";
inline constexpr const char* kLevelGuardType = "QuiteGame2_179";

// The guards' handler numbers: handleActivate1 and so on for the menu's, 2 for the levels'.
inline constexpr int kMenuGuardNumber = 1;
inline constexpr int kLevelGuardNumber = 2;

// Rewinds the current word clip of the spelling clip's board, holds it on its frame 1 and shows the
// continue button. Without a board or a word it ends before showing anything.
void pauseWord(Clip& spelling);

// The continue button: plays the held word on from its frame 1, so that it is spelled again from its
// first cube, and hides itself. A word that is no longer held (the board has started it anew since
// the pause) is left to run as it does.
void continueWord(Clip& spelling);

void defineGuards(Library& library);

} // namespace qv::spelling
