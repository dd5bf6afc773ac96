#pragma once
// Where the activity's buttons stand on the 800 x 480 stage.

#include "engine/drawing.h"

namespace qv::letters {

// The letter grid: seven buttons a row, A to Z in reading order; the last row of five is centred.
inline constexpr int kLettersPerRow = 7;
inline constexpr double kLetterPitchX = 104;
inline constexpr double kLetterPitchY = 80;
inline constexpr double kLetterTop = 66;
inline constexpr double kLetterLeft = (800 - kLettersPerRow * kLetterPitchX) / 2 + 6;

constexpr Point letterPosition(int index) {
    const int row = index / kLettersPerRow;
    const int column = index % kLettersPerRow;
    const int inRow = row < 3 ? kLettersPerRow : 26 - 3 * kLettersPerRow;
    const double indent = (kLettersPerRow - inRow) * kLetterPitchX / 2;
    return {kLetterLeft + indent + column * kLetterPitchX, kLetterTop + row * kLetterPitchY};
}

// The letter-pair page: six buttons a row, the last row of five centred.
inline constexpr int kPairsPerRow = 6;
inline constexpr double kPairPitchX = 120;
inline constexpr double kPairPitchY = 100;
inline constexpr double kPairTop = 90;
inline constexpr double kPairLeft = (800 - kPairsPerRow * kPairPitchX) / 2 + 8;

constexpr Point pairPosition(int index) {
    const int row = index / kPairsPerRow;
    const int column = index % kPairsPerRow;
    const int inRow = row < 2 ? kPairsPerRow : 17 - 2 * kPairsPerRow;
    const double indent = (kPairsPerRow - inRow) * kPairPitchX / 2;
    return {kPairLeft + indent + column * kPairPitchX, kPairTop + row * kPairPitchY};
}

// Along the bottom edge.
inline constexpr Point kMainMenuAt{20, 398};
inline constexpr Point kPairsButtonAt{670, 398};
inline constexpr Point kGridButtonAt{20, 398};  // the pairs back button and the letter back button
inline constexpr Point kLeftArrowAt{300, 396};
inline constexpr Point kRightArrowAt{410, 396};

} // namespace qv::letters
