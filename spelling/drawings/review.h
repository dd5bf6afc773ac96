#pragma once
// The word review: a word frame shows its word as a row of letter cubes on a card, with its level;
// the word's picture clip covers the card while it comes in and while it leaves. The arrows and the
// skip bar are drawn in their own boxes from (0, 0).

#include "engine/drawing.h"

#include <string_view>

namespace qv::art {

// Where a word's card stands on the stage.
inline constexpr Rect kReviewCard{110, 96, 580, 260};
inline constexpr double kReviewArrowWidth = 80;
inline constexpr double kReviewArrowHeight = 110;
inline constexpr double kSkipBarWidth = 300;
inline constexpr double kSkipBarHeight = 66;
inline constexpr double kSkipArrowWidth = 76;
inline constexpr double kSkipArrowHeight = 54;
// The skip arrows inside their bar.
inline constexpr Point kSkipRewindAt{6, 6};
inline constexpr Point kSkipForwardAt{kSkipBarWidth - 6 - kSkipArrowWidth, 6};

// The review clip's entrance, frames 1 to 4, before the first word.
Drawing reviewEntrance(int frame);
// A word frame: the card with the word and, above it, its level and its place in the level's list.
Drawing reviewWord(std::string_view word, int level, int place, int count);
// The picture clip, frames 1 to 33: a curtain over the card that opens (1 to 9), closes towards
// the left going forward (11 to 21) and towards the right going back (22 to 33); 10 shows nothing.
Drawing reviewCurtain(int frame);
Drawing reviewArrow(bool next);
// The skip bar coming up (frames 1 to 9) and resting (10).
Drawing skipBar(int frame);
// A skip arrow; the last list's forward arrow is grey, it goes nowhere.
Drawing skipArrow(bool forward, bool active);

} // namespace qv::art
