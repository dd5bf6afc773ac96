#pragma once
// Where the game's clips stand on the 800 x 480 stage.

#include "balloons/names.h"
#include "engine/drawing.h"

#include <string>

namespace qv::balloons {

inline constexpr int kSlots = 25;

// The slots stand on the stage's bottom edge, so every start place lies just below the stage and
// the top test falls above it: balloons rise into view and leave it before they start again. It also
// keeps the parked hit area (1000 px above the pointer) far from every whole balloon.
inline constexpr double kSlotY = 480;
// Small sideways offsets, so balloons that draw the same start place do not cover each other.
constexpr double slotX(int slot) { return 24 + ((slot - 1) * 37) % 84; }

constexpr Point slotPosition(int slot) { return {slotX(slot), kSlotY}; }

inline std::string slotName(int slot) { return std::string(kSlotPrefix) + std::to_string(slot); }

// The main-menu button sits on the bottom edge, which keeps the strip below it (where a press counts
// as a press on the button) off the stage.
inline constexpr Point kMenuButtonAt{722, 410};
inline constexpr Point kScoreHolderAt{12, 10};

} // namespace qv::balloons
