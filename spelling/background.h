#pragma once
// The random background behind the level boards: a pick clip of 21 pictures, `playRandom`, inside
// its holder `playRandomBG`, which stands on every level frame of the spelling clip.

#include "engine/clip_type.h"

namespace qv::spelling {

inline constexpr const char* kBackgroundType = "_1BackgroundRandomImages_181";
inline constexpr const char* kBackgroundHolderType = "SpellingBackgroundHolder";
inline constexpr int kBackgroundFrames = 21;

void defineBackground(Library& library);

} // namespace qv::spelling
