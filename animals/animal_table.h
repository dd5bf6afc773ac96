#pragma once
// The thirty animal sections of the activity, in timeline order, and the frames they stand on.
// Twenty of them have a button on one of the two pages; the other ten are never reached.

#include <array>
#include <string_view>

namespace qv::animals {

// Where a section's return-to-page button leads, and which button class it shows.
enum class Return { Page1First, Page1Second, Page2 };

struct AnimalSection {
    std::string_view animal;       // also the name shown and the picture drawn
    std::string_view label;        // "fram..." on the call frame; empty when nothing leads here
    std::string_view soundLabel;   // asked of the animal-call bank on the call frame
    std::string_view buttonClass;  // the animal button's class; empty when the section has none
    std::string_view handler;      // the animal button's click handler
    int page;                      // 1 or 2 where the button stands; 0 without a button
    Return back;                   // the return-to-page button on the shown frame
};

inline constexpr int kActivityFrames = 97;
inline constexpr int kPage1Frame = 5;
inline constexpr int kPage2Frame = 6;
inline constexpr int kLastFrame = 97;

// A section's three frames: the call frame asks for the call and steps on to the shown frame.
constexpr int callFrame(int section) { return 7 + 3 * section; }
constexpr int shownFrame(int section) { return callFrame(section) + 1; }
constexpr int thirdFrame(int section) { return callFrame(section) + 2; }
constexpr int pageFrame(int page) { return page == 2 ? kPage2Frame : kPage1Frame; }

// clang-format off
inline constexpr std::array<AnimalSection, 30> kSections{{
    {"Bat",        "",               "soundSFX_Bat",        "",                "",                   0, Return::Page1First},
    {"Bee",        "",               "soundSFX_Bee",        "",                "",                   0, Return::Page1First},
    {"Bird",       "",               "soundSFX_Bird",       "",                "",                   0, Return::Page1First},
    {"Canary",     "",               "soundSFX_Canary",     "",                "",                   0, Return::Page1First},
    {"Cat",        "",               "soundSFX_Cat",        "",                "",                   0, Return::Page1First},
    {"Chickens",   "",               "soundSFX_Chickens",   "",                "",                   0, Return::Page1First},
    {"Cow",        "",               "soundSFX_Cow",        "",                "",                   0, Return::Page1First},
    {"Dog",        "",               "soundSFX_Dog",        "",                "",                   0, Return::Page1First},
    {"Dolphin",    "framDolphin",    "soundSFX_Dolphin",    "Dolphin_1070",    "AnaimalframDolphin", 1, Return::Page1First},
    {"Donkey",     "framDonkey",     "soundSFX_Donkey",     "Donkey_1072",     "AnaimalframDonkey",  1, Return::Page1First},
    {"Duck",       "framDuck",       "soundSFX_Duck",       "Duck_1073",       "AnaimalframDuck",    1, Return::Page1First},
    {"Elephant",   "framElephant",   "soundSFX_Elephant",   "Elephant_1074",   "AnaimalframElephant",1, Return::Page1First},
    {"Frog",       "framFrog",       "soundSFX_Frog",       "Frog_1075",       "AnaimalframFrog",    1, Return::Page1First},
    {"Geese",      "framGeese",      "soundSFX_Geese",      "Geese_1076",      "AnaimalframGeese",   1, Return::Page1Second},
    {"Goat",       "",               "soundSFX_Goat",       "",                "",                   0, Return::Page1Second},
    {"Gorilla",    "framGorilla",    "soundSFX_Gorilla",    "Gorilla_1077",    "AnaimalframGorilla", 1, Return::Page1Second},
    {"Hawk",       "framHawk",       "soundSFX_Hawk",       "Hawk_1078",       "AnaimalframHawk",    1, Return::Page1Second},
    {"Horse",      "framHorse",      "soundSFX_Horse",      "Horse_1079",      "AnaimalframHorse",   1, Return::Page1Second},
    {"Lapwing",    "framLapwing",    "soundSFX_Lapwing",    "Lapwing_1080",    "AnaimalframLapwing", 1, Return::Page1Second},
    {"Monkey",     "framMonkey",     "soundSFX_Monkey",     "Monkey_1083",     "AnaimalframMonkey",  2, Return::Page2},
    {"Owl",        "framOwl",        "soundSFX_Owl",        "Owl_1084",        "AnaimalframOwl",     2, Return::Page2},
    {"Peacock",    "",               "soundSFX_Peacock",    "",                "",                   0, Return::Page2},
    {"Penguin",    "framPenguin",    "soundSFX_Penguin",    "Penguin_1085",    "AnaimalframPenguin", 2, Return::Page2},
    {"Rhinoceros", "framRhinoceros", "soundSFX_Rhinoceros", "Rhino_1086",      "AnaimalframRhinoceros", 2, Return::Page2},
    {"Rooster",    "framRooster",    "soundSFX_Rooster",    "Rooster_1087",    "AnaimaframRoosterl", 2, Return::Page2},
    {"Seal",       "framSeal",       "soundSFX_Seal",       "Seal_1088",       "AnaimalframSeal",    2, Return::Page2},
    {"Sheep",      "framSheep",      "soundSFX_Sheep",      "Sheep_1089",      "AnaimalframSheep",   2, Return::Page2},
    {"Whale",      "framWhale",      "soundSFX_Whale",      "Whale_1090",      "AnaimalframWhale",   2, Return::Page2},
    {"Wolf",       "framWolf",       "soundSFX_Wolf",       "Wolf_1091",       "AnaimalframWolf",    2, Return::Page2},
    {"WoodPecker", "framWoodPecker", "soundSFX_WoodPecker", "WoodPecker_1092", "AnaimalframWoodPecker", 2, Return::Page2},
}};
// clang-format on

constexpr bool hasButton(const AnimalSection& s) { return !s.buttonClass.empty(); }

} // namespace qv::animals
