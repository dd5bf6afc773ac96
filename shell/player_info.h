#pragma once
// The player-info holder `PlayerInfoHolder`: fifteen text fields holding numbers as text, and the
// save-data controller `mySavedData` that copies them from and to their saved records.

#include "data/holder_fields.h"
#include "engine/clip.h"
#include "engine/clip_type.h"

#include <array>
#include <string_view>

namespace qv::shell {

inline constexpr const char* kHolderType = "Player1Infoholder_1";
inline constexpr const char* kSaveControllerType = "Save_Data_2";
inline constexpr std::string_view kSaveControllerName = "mySavedData";
// The one property of every saved record.
inline constexpr std::string_view kRecordProperty = "gameinfo";

// The controller's labels.
inline constexpr std::string_view kLoadLabel = "loadData";
inline constexpr std::string_view kSaveLabel = "saveData";
inline constexpr std::string_view kSaveRequestLabel = "reSaveData";

struct HolderField {
    std::string_view field;    // instance name on the holder
    std::string_view record;   // saved record name
    std::string_view initial;  // text until a load replaces it
};

// In the order the load reads and the save writes them.
inline constexpr std::array<HolderField, 15> kHolderFields{{
    {holder::kLevelStage, "mySavedlevel", "1"},
    {holder::kZoneSelect, "mySavedZone", "1"},
    {holder::kSoundFx, "mySavedSound", "1"},
    {holder::kMusicFx, "mySavedMusic", "1"},
    {holder::kSoundCount, "mySoundCount", "0"},
    {holder::kSpellingCount, "mySpellingCount", "0"},
    {holder::kWritingCount, "myWritingCount", "0"},
    {holder::kWritingLowerCount, "myWritingLowerCount", "0"},
    {holder::kWritingUpperCount, "myWritingUpperCount", "0"},
    {holder::kWritingNumsCount, "myWritingNumsCount", "0"},
    {holder::kBalloonCount, "myBalloonCount", "0"},
    {holder::kBalloonStarCount, "myBalloonStarCount", "0"},
    {holder::kAnimalCount, "myAnimalCount", "0"},
    {holder::kExtraGameCount, "myExtraGameCount", "0"},
    {holder::kLaunch, "myLaunchCount", "0"},
}};

// Defines the holder, its field types and the controller.
void definePlayerInfo(Library& library);

// What every quit that is not a crash does once, before the store closes: the fields written as the
// way home writes them, unless the opening's load has not run yet. True when written.
bool saveBeforeQuit(const Clip& root);

// The holder's field of this name, reached from the root of any clip.
Clip& holderField(const Clip& from, std::string_view field);
// Reads the field as a number, adds one and writes the sum back; a text that is no number stays.
void raiseHolderField(const Clip& from, std::string_view field);

} // namespace qv::shell
