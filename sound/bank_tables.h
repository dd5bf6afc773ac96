#pragma once
// The sound tables of the effects player and its banks: each label a caller may ask, and the recording
// it starts. A bank's timeline follows from its table (see sound_bank.h).

#include "sound/names.h"

#include <array>
#include <span>
#include <string_view>

namespace qv::sound {

struct BankSound {
    std::string_view label;      // the callers' name for the sound
    std::string_view recording;  // the library name of what it plays
};

// clang-format off
// The effects player's own sounds. The click and the balloon pop play one recording from two blocks.
inline constexpr std::array<BankSound, 4> kPlayerSounds{{
    {kClick, "BubblePopSound"},
    {kSemiComplete, "SemiCompleteSFX"},
    {kComplete, "CompleteSFX"},
    {kBalloonPop, "BubblePopSound"},
}};

inline constexpr std::array<BankSound, 26> kLetterNames{{
    {"soundSFX_highA", "SFXsound_highA"},
    {"soundSFX_highB", "SFXsound_highB"},
    {"soundSFX_highC", "SFXsound_highC"},
    {"soundSFX_highD", "SFXsound_highD"},
    {"soundSFX_highE", "SFXsound_highE"},
    {"soundSFX_highF", "SFXsound_highF"},
    {"soundSFX_highG", "SFXsound_highG"},
    {"soundSFX_highH", "SFXsound_highH"},
    {"soundSFX_highI", "SFXsound_highI"},
    {"soundSFX_highJ", "SFXsound_highJ"},
    {"soundSFX_highK", "SFXsound_highK"},
    {"soundSFX_highL", "SFXsound_highL"},
    {"soundSFX_highM", "SFXsound_highM"},
    {"soundSFX_highN", "SFXsound_highN"},
    {"soundSFX_highO", "SFXsound_highO"},
    {"soundSFX_highP", "SFXsound_highP"},
    {"soundSFX_highQ", "SFXsound_highQ"},
    {"soundSFX_highR", "SFXsound_highR"},
    {"soundSFX_highS", "SFXsound_highS"},
    {"soundSFX_highT", "SFXsound_highT"},
    {"soundSFX_highU", "SFXsound_highU"},
    {"soundSFX_highV", "SFXsound_highV"},
    {"soundSFX_highW", "SFXsound_highW"},
    {"soundSFX_highX", "SFXsound_highX"},
    {"soundSFX_highY", "SFXsound_highY"},
    {"soundSFX_highZ", "SFXsound_highZ"},
}};

inline constexpr std::array<BankSound, 26> kLetterSounds{{
    {"soundSFX_A", "SFXsound_A"},
    {"soundSFX_B", "SFXsound_B"},
    {"soundSFX_C", "SFXsound_C"},
    {"soundSFX_D", "SFXsound_D"},
    {"soundSFX_E", "SFXsound_E"},
    {"soundSFX_F", "SFXsound_F"},
    {"soundSFX_G", "SFXsound_G"},
    {"soundSFX_H", "SFXsound_H"},
    {"soundSFX_I", "SFXsound_I"},
    {"soundSFX_J", "SFXsound_J"},
    {"soundSFX_K", "SFXsound_K"},
    {"soundSFX_L", "SFXsound_L"},
    {"soundSFX_M", "SFXsound_M"},
    {"soundSFX_N", "SFXsound_N"},
    {"soundSFX_O", "SFXsound_O"},
    {"soundSFX_P", "SFXsound_P"},
    {"soundSFX_Q", "SFXsound_Q"},
    {"soundSFX_R", "SFXsound_R"},
    {"soundSFX_S", "SFXsound_S"},
    {"soundSFX_T", "SFXsound_T"},
    {"soundSFX_U", "SFXsound_U"},
    {"soundSFX_V", "SFXsound_V"},
    {"soundSFX_W", "SFXsound_W"},
    {"soundSFX_X", "SFXsound_X"},
    {"soundSFX_Y", "SFXsound_Y"},
    {"soundSFX_Z", "SFXsound_Z"},
}};

// Not alphabetical: the bank's own order.
inline constexpr std::array<BankSound, 17> kPairSounds{{
    {"soundSFX_CK", "SFXsound_CK"},
    {"soundSFX_AI", "SFXsound_AI"},
    {"soundSFX_OA", "SFXsound_OA"},
    {"soundSFX_IE", "SFXsound_IE"},
    {"soundSFX_EE", "SFXsound_EE"},
    {"soundSFX_OR", "SFXsound_OR"},
    {"soundSFX_NG", "SFXsound_NG"},
    {"soundSFX_OO", "SFXsound_OO"},
    {"soundSFX_CH", "SFXsound_CH"},
    {"soundSFX_SH", "SFXsound_SH"},
    {"soundSFX_TH", "SFXsound_TH"},
    {"soundSFX_QU", "SFXsound_QU"},
    {"soundSFX_OU", "SFXsound_OU"},
    {"soundSFX_OI", "SFXsound_OI"},
    {"soundSFX_UE", "SFXsound_UE"},
    {"soundSFX_ER", "SFXsound_ER"},
    {"soundSFX_AR", "SFXsound_AR"},
}};

inline constexpr std::array<BankSound, 26> kPictureWords{{
    {"sfApple", "Apple"},
    {"sfBall", "Ball"},
    {"sfCat", "myCat"},
    {"sfDog", "myDog"},
    {"sfElephant", "myElephant"},
    {"sfFish", "Fish"},
    {"sfGorilla", "myGorilla"},
    {"sfHat", "Hat"},
    {"sfIgloo", "Igloo"},
    {"sfJuice", "Juice"},
    {"sfKite", "Kite"},
    {"sfLion", "Lion"},
    {"sfMonkey", "myMonkey"},
    {"sfNest", "Nest"},
    {"sfOrange", "Orange"},
    {"sfPen", "myPen"},
    {"sfQueen", "Queen"},
    {"sfRing", "Ring"},
    {"sfSun", "Sun"},
    {"sfTrain", "Train"},
    {"sfUmbrella", "Umbrella"},
    {"sfVan", "Van"},
    {"sfWatch", "Watch"},
    {"sfXylophone", "Xylophone"},
    {"sfYellow", "Yellow"},
    {"sfZebra", "Zebra"},
}};

inline constexpr std::array<BankSound, 30> kAnimalCalls{{
    {"soundSFX_Bat", "Bat"},
    {"soundSFX_Bee", "Bee"},
    {"soundSFX_Bird", "Bird"},
    {"soundSFX_Canary", "Canary"},
    {"soundSFX_Cat", "Cat"},
    {"soundSFX_Chickens", "Chickens"},
    {"soundSFX_Cow", "Cow"},
    {"soundSFX_Dog", "Dog"},
    {"soundSFX_Dolphin", "Dolphin"},
    {"soundSFX_Donkey", "Donkey"},
    {"soundSFX_Duck", "Duck"},
    {"soundSFX_Elephant", "Elephant"},
    {"soundSFX_Frog", "Frog"},
    {"soundSFX_Geese", "Geese"},
    {"soundSFX_Goat", "Goat"},
    {"soundSFX_Gorilla", "Gorilla"},
    {"soundSFX_Hawk", "Hawk"},
    {"soundSFX_Horse", "Horse"},
    {"soundSFX_Lapwing", "Lapwing"},
    {"soundSFX_Monkey", "Monkey"},
    {"soundSFX_Owl", "Owl"},
    {"soundSFX_Peacock", "Peacock"},
    {"soundSFX_Penguin", "Penguin"},
    {"soundSFX_Rhinoceros", "Rhinoceros"},
    {"soundSFX_Rooster", "Rooster"},
    {"soundSFX_Seal", "Seal"},
    {"soundSFX_Sheep", "Sheep"},
    {"soundSFX_Whale", "Whale"},
    {"soundSFX_Wolf", "Wolf"},
    {"soundSFX_WoodPecker", "WoodPecker"},
}};

inline constexpr std::array<BankSound, 9> kNumbers{{
    {"Number1", "One"},
    {"Number2", "Two"},
    {"Number3", "Three"},
    {"Number4", "Four"},
    {"Number5", "Five"},
    {"Number6", "Six"},
    {"Number7", "Seven"},
    {"Number8", "Eight"},
    {"Number9", "Nine"},
}};

// The card game's bank: the pop sounds at once; the cheers, the wrong-pair and the win sound wait.
inline constexpr std::array<BankSound, 1> kCardImmediate{{
    {kCardPop, "CardsPop"},
}};

inline constexpr std::array<BankSound, 7> kCardDelayed{{
    {kCheerHaHa, "YouWin"},
    {kCheerExcellent, "Excellent"},
    {kCheerWonderful, "YouWin"},
    {kCheerTheBest, "YouWin"},
    {kCheerYes, "YouWin"},
    {kWrongPair, "ohNO"},
    {kCardsWon, "youWinSound"},
}};
// clang-format on

// The banks on the effects player, in placement order, each present on every frame of it.
struct BankMember {
    std::string_view instance;
    std::string_view type;
    std::span<const BankSound> sounds;   // five-frame blocks that sound at once
    std::span<const BankSound> delayed;  // fifteen-frame blocks that sound after a wait
};

inline constexpr std::string_view kWordBankType = "AllSpellingWords_8";

// The spelling-word bank takes its labels from the word table, so it stands apart (see
// wordBankSounds()); it is placed last.
inline constexpr std::array<BankMember, 7> kTableBanks{{
    {kPictureWordBank, "AllAlphabetWords_9", kPictureWords, {}},
    {kAnimalCallBank, "AllAnimalSounds_6", kAnimalCalls, {}},
    {kNumberBank, "AllNumberSounds_10", kNumbers, {}},
    {kPairSoundBank, "SoundA_ZDoubleSounds_7", kPairSounds, {}},
    {kLetterNameBank, "SoundA_ZLetters_12", kLetterNames, {}},
    {kLetterSoundBank, "SoundA_ZSounds_11", kLetterSounds, {}},
    {kCardBank, "SoundCardGame_5", kCardImmediate, kCardDelayed},
}};

} // namespace qv::sound
