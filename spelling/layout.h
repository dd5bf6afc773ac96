#pragma once
// Where the spelling game's clips stand on the 800 x 480 stage. The spelling clip, its level boards
// and review clips all stand at the stage origin, so these are stage coordinates.

#include "spelling/drawings/controls.h"
#include "spelling/drawings/menu.h"
#include "spelling/drawings/review.h"
#include "engine/drawing.h"

namespace qv::spelling {

// The spelling menu: the level choice's arrows at the sides, the review gate and the way home below.
inline constexpr Point kLeftArrowAt{8, 186};
inline constexpr Point kRightArrowAt{800 - 8 - art::kPageArrowWidth, 186};
inline constexpr Point kGateAt{(800 - art::kGateWidth) / 2, 396};
inline constexpr Point kMainMenuAt{16, 398};

// The level buttons of a page stand where the page's drawing puts them (art::tilePosition).

// A level: the word in the middle (its clip is drawn centred across its origin, cubes hanging
// below it), the way back to the spelling menu at the top left, the word controls along the bottom,
// the continue button large in the middle, over the word.
inline constexpr Point kWordAt{400, 176};
inline constexpr Point kMenuButtonAt{16, 14};
inline constexpr Point kSayWordAt{16, 396};
inline constexpr Point kHearAgainAt{16 + art::kControlWidth + 14, 396};
inline constexpr Point kReplayAt{800 - 16 - 2 * art::kControlWidth - 14, 396};
inline constexpr Point kNextAt{800 - 16 - art::kControlWidth, 396};
inline constexpr Point kContinueAt{(800 - art::kContinueSize) / 2, (480 - art::kContinueSize) / 2 - 10};

// The word review: the word arrows at the sides, the skip bar along the bottom.
inline constexpr Point kReviewBackAt{16, 172};
inline constexpr Point kReviewNextAt{800 - 16 - art::kReviewArrowWidth, 172};
inline constexpr Point kSkipBarAt{(800 - art::kSkipBarWidth) / 2, 400};

} // namespace qv::spelling
