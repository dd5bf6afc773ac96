#pragma once
// The win watcher `looper` of every board, which waits for the sixth found pair, and the play-again
// button it then shows, which saves and restarts the app from its opening.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <string_view>

namespace qv::cards {

inline constexpr const char* kWatcherType = "Cards_CardLoop_1104";
inline constexpr const char* kPlayAgainType = "Cards_PlayAgainMov_1122";
inline constexpr const char* kPlayAgainFaceType = "Cards_PlayAgainFace";
inline constexpr std::string_view kWatchHandler = "myCardLoop";
inline constexpr std::string_view kReplayHandler = "CardGameReplay";

void defineWinWatch(Library& library);

} // namespace qv::cards
