#pragma once
// The thirty animal sections of the activity, in timeline order, and the frames they stand on.
// Twenty of them have a button on one of the two pages; the other ten are never reached.

#include "sound/bank_labels.h"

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
    {"Bat",        "",               sound::animalCall("Bat"),        "",                "",                   0, Return::Page1First},
    {"Bee",        "",               sound::animalCall("Bee"),        "",                "",                   0, Return::Page1First},
    {"Bird",       "",               sound::animalCall("Bird"),       "",                "",                   0, Return::Page1First},
    {"Canary",     "",               sound::animalCall("Canary"),     "",                "",                   0, Return::Page1First},
    {"Cat",        "",               sound::animalCall("Cat"),        "",                "",                   0, Return::Page1First},
    {"Chickens",   "",               sound::animalCall("Chickens"),   "",                "",                   0, Return::Page1First},
    {"Cow",        "",               sound::animalCall("Cow"),        "",                "",                   0, Return::Page1First},
    {"Dog",        "",               sound::animalCall("Dog"),        "",                "",                   0, Return::Page1First},
    {"Dolphin",    "framDolphin",    sound::animalCall("Dolphin"),    "Dolphin_1070",    "AnaimalframDolphin", 1, Return::Page1First},
    {"Donkey",     "framDonkey",     sound::animalCall("Donkey"),     "Donkey_1072",     "AnaimalframDonkey",  1, Return::Page1First},
    {"Duck",       "framDuck",       sound::animalCall("Duck"),       "Duck_1073",       "AnaimalframDuck",    1, Return::Page1First},
    {"Elephant",   "framElephant",   sound::animalCall("Elephant"),   "Elephant_1074",   "AnaimalframElephant",1, Return::Page1First},
    {"Frog",       "framFrog",       sound::animalCall("Frog"),       "Frog_1075",       "AnaimalframFrog",    1, Return::Page1First},
    {"Geese",      "framGeese",      sound::animalCall("Geese"),      "Geese_1076",      "AnaimalframGeese",   1, Return::Page1Second},
    {"Goat",       "",               sound::animalCall("Goat"),       "",                "",                   0, Return::Page1Second},
    {"Gorilla",    "framGorilla",    sound::animalCall("Gorilla"),    "Gorilla_1077",    "AnaimalframGorilla", 1, Return::Page1Second},
    {"Hawk",       "framHawk",       sound::animalCall("Hawk"),       "Hawk_1078",       "AnaimalframHawk",    1, Return::Page1Second},
    {"Horse",      "framHorse",      sound::animalCall("Horse"),      "Horse_1079",      "AnaimalframHorse",   1, Return::Page1Second},
    {"Lapwing",    "framLapwing",    sound::animalCall("Lapwing"),    "Lapwing_1080",    "AnaimalframLapwing", 1, Return::Page1Second},
    {"Monkey",     "framMonkey",     sound::animalCall("Monkey"),     "Monkey_1083",     "AnaimalframMonkey",  2, Return::Page2},
    {"Owl",        "framOwl",        sound::animalCall("Owl"),        "Owl_1084",        "AnaimalframOwl",     2, Return::Page2},
    {"Peacock",    "",               sound::animalCall("Peacock"),    "",                "",                   0, Return::Page2},
    {"Penguin",    "framPenguin",    sound::animalCall("Penguin"),    "Penguin_1085",    "AnaimalframPenguin", 2, Return::Page2},
    {"Rhinoceros", "framRhinoceros", sound::animalCall("Rhinoceros"), "Rhino_1086",      "AnaimalframRhinoceros", 2, Return::Page2},
    {"Rooster",    "framRooster",    sound::animalCall("Rooster"),    "Rooster_1087",    "AnaimaframRoosterl", 2, Return::Page2},
    {"Seal",       "framSeal",       sound::animalCall("Seal"),       "Seal_1088",       "AnaimalframSeal",    2, Return::Page2},
    {"Sheep",      "framSheep",      sound::animalCall("Sheep"),      "Sheep_1089",      "AnaimalframSheep",   2, Return::Page2},
    {"Whale",      "framWhale",      sound::animalCall("Whale"),      "Whale_1090",      "AnaimalframWhale",   2, Return::Page2},
    {"Wolf",       "framWolf",       sound::animalCall("Wolf"),       "Wolf_1091",       "AnaimalframWolf",    2, Return::Page2},
    {"WoodPecker", "framWoodPecker", sound::animalCall("WoodPecker"), "WoodPecker_1092", "AnaimalframWoodPecker", 2, Return::Page2},
}};
// clang-format on

// Every call is one the animal-call bank holds, under the animal's own name.
static_assert([] {
    for (const AnimalSection& s : kSections)
        if (s.soundLabel.empty()) return false;
    return true;
}());

constexpr bool hasButton(const AnimalSection& s) { return !s.buttonClass.empty(); }

} // namespace qv::animals
