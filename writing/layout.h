#pragma once
// Where the handwriting screen's buttons stand on the 800 x 480 stage, clear of the sheet the glyphs
// are traced on (x 130 to 670).

#include "engine/drawing.h"

namespace qv::writing {

// The set menu: three cards in a row, and the way back to the main menu in the corner.
inline constexpr Point kSetCardAt[3] = {{85, 150}, {310, 150}, {535, 150}};
inline constexpr Point kMainMenuAt{20, 398};

// Around the sheet: back and next at the bottom, the way to the set menu and skip at the top.
inline constexpr Point kItemMenuAt{22, 20};
inline constexpr Point kSkipAt{694, 20};
inline constexpr Point kBackAt{22, 374};
inline constexpr Point kNextAt{686, 366};

// The well-done star in the middle of a done page.
inline constexpr Point kWellDoneAt{280, 115};

// Arrows past an item's count are never reached in turn; they lie off the stage so that the last hit
// of a shorter path, which starts the next of them, cannot pass them too.
inline constexpr Point kSpareArrowAt{-200, -200};

} // namespace qv::writing
