#pragma once
// Where the card game's clips stand on the 800 x 480 stage (the chooser and its boards stand at the
// stage's origin, so board coordinates are stage coordinates).

#include "cards/drawings/cards.h"
#include "engine/drawing.h"

namespace qv::cards {

// Twelve places in three rows of four on the felt.
inline constexpr int kPlacesPerRow = 4;
inline constexpr double kGridLeft = 204;
inline constexpr double kGridTop = 26;
inline constexpr double kColumnPitch = art::kCardWidth + 18;
inline constexpr double kRowPitch = art::kCardHeight + 20;

constexpr Point placePosition(int place) {
    return {kGridLeft + (place % kPlacesPerRow) * kColumnPitch, kGridTop + (place / kPlacesPerRow) * kRowPitch};
}

inline constexpr Point kFeedbackAt{14, 60};
inline constexpr Point kPlayAgainAt{364, 300};
inline constexpr Point kMainMenuAt{715, 402};

} // namespace qv::cards
