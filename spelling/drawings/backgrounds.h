#pragma once
// The 21 pictures behind the spelling levels, each filling the 800 x 480 stage. They are quiet scenes
// (a meadow, the sea, snow, night, ...) that leave the middle of the stage calm for the word.

#include "engine/drawing.h"

namespace qv::art {

inline constexpr int kSpellingBackgrounds = 21;

// Scene 1 to 21.
Drawing spellingBackground(int scene);

} // namespace qv::art
