#pragma once
// The names of the player-info holder on the root and of its fields, read and written by the shell,
// the sound (the effects volume), the activities and the tools. These are the only spelling of them.

#include <string_view>

namespace qv::holder {

inline constexpr std::string_view kHolderName = "PlayerInfoHolder";

// Its fields, by instance name.
inline constexpr std::string_view kLevelStage = "levelStage";
inline constexpr std::string_view kZoneSelect = "ZoneSelect";
inline constexpr std::string_view kSoundFx = "saveSoundFX";  // the effects volume
inline constexpr std::string_view kMusicFx = "saveMusicFX";
inline constexpr std::string_view kSoundCount = "soundCount";
inline constexpr std::string_view kSpellingCount = "spellingCount";
inline constexpr std::string_view kWritingCount = "writingCount";
inline constexpr std::string_view kWritingLowerCount = "writingLowerCount";
inline constexpr std::string_view kWritingUpperCount = "writingUpperCount";
inline constexpr std::string_view kWritingNumsCount = "writingNumsCount";
inline constexpr std::string_view kBalloonCount = "balloonCount";
inline constexpr std::string_view kBalloonStarCount = "balloonStarCount";
inline constexpr std::string_view kAnimalCount = "animalCount";
inline constexpr std::string_view kExtraGameCount = "extraGameCount";
inline constexpr std::string_view kLaunch = "myLaunch";

} // namespace qv::holder
