#pragma once
// Where the activity's buttons stand on the 800 x 480 stage.

#include "animals/drawings/screens.h"
#include "engine/drawing.h"

namespace qv::animals {

// Ten animal buttons a page, in two rows of five, in the order of the section table.
inline constexpr int kButtonsPerRow = 5;
inline constexpr double kCardLeft = 45;
inline constexpr double kCardPitch = 146;
inline constexpr double kCardTop = 60;
inline constexpr double kRowPitch = 172;

constexpr Point cardPosition(int slot) {
    return {kCardLeft + (slot % kButtonsPerRow) * kCardPitch, kCardTop + (slot / kButtonsPerRow) * kRowPitch};
}

inline constexpr Point kForwardArrowAt{684, 398};
inline constexpr Point kBackArrowAt{20, 398};
inline constexpr Point kMainMenuAt{20, 398};
inline constexpr Point kReturnToPageAt{24, 398};
inline constexpr Point kReplayAt{630, 150};
inline constexpr Point kSectionCardAt{196, 26};

} // namespace qv::animals
