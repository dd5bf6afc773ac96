#pragma once
// The names a caller asks for sound by: the effects player on the root, the banks beneath it, and
// the labels that are the player's own or that a caller names one by one. These are the only
// spelling of them; the banks' tables (bank_tables.h) and every caller use these constants.

#include <string_view>

namespace qv::sound {

// The effects player, as the root holds it.
inline constexpr std::string_view kEffectsPlayer = "myGameSound";

// The player's own sounds.
inline constexpr std::string_view kClick = "Click";
inline constexpr std::string_view kSemiComplete = "newSemiComplete";
inline constexpr std::string_view kComplete = "sfComplete";
inline constexpr std::string_view kBalloonPop = "BalloonPop";

// The banks on the player, by instance name.
inline constexpr std::string_view kPictureWordBank = "SoundsOfWords";
inline constexpr std::string_view kAnimalCallBank = "myAnimalSounds";
inline constexpr std::string_view kNumberBank = "NumberSounds";
inline constexpr std::string_view kPairSoundBank = "allDoubleSounds";
inline constexpr std::string_view kLetterNameBank = "mySoundsA_Z";
inline constexpr std::string_view kLetterSoundBank = "SoundsOfA_Z";
inline constexpr std::string_view kCardBank = "myCardsSound";
inline constexpr std::string_view kWordBank = "allMyWords";

// The card bank's labels: the card's pop, the cheers, the wrong pair and the win.
inline constexpr std::string_view kCardPop = "soundSFX_Click";
inline constexpr std::string_view kCheerHaHa = "HaHa";
inline constexpr std::string_view kCheerExcellent = "Excellent";
inline constexpr std::string_view kCheerWonderful = "Wonderful";
inline constexpr std::string_view kCheerTheBest = "theBest";
inline constexpr std::string_view kCheerYes = "Yes";
inline constexpr std::string_view kWrongPair = "OhNO";
inline constexpr std::string_view kCardsWon = "youHaveWon";

} // namespace qv::sound
