#pragma once
// The buttons of a spelling level: on the board the next-word button, the two kinds of next-level
// button, the hear-again and the replay button; on the spelling clip the say-word button, the
// continue button and the spelling-menu button. None plays "Click" or asks for a save.

#include "engine/clip_type.h"

namespace qv::spelling {

inline constexpr const char* kNextWordType = "SpellingNextWordMovie_190";
inline constexpr const char* kNextLevelType = "SpellingNextLevelMovie_200";
inline constexpr const char* kFinalLevelType = "SpellingNextLevelFin_345";
inline constexpr const char* kHearAgainType = "SpellingPlaySoundMovie_187";
inline constexpr const char* kReplayType = "SpellingReplayLevelMovie_202";
inline constexpr const char* kSayWordType = "VolumeMovieBtn1_182";
inline constexpr const char* kContinueType = "SpellingContinueMov_204";
inline constexpr const char* kMenuButtonType = "SpellingReturntoMenuMovie_206";

// Frames of the buttons with an entrance.
inline constexpr int kFinalBindFrame = 5;
inline constexpr int kFinalFrames = 25;
inline constexpr int kReplayBindFrame = 76;
inline constexpr int kShownLaterBindFrame = 5;  // the say-word and continue buttons

void defineControls(Library& library);

} // namespace qv::spelling
