#pragma once
// The card game's table, its feedback corner, the cheer, the win screen and the play-again button.
// The table and the win screen are in stage coordinates; the others each in their own box.

#include "engine/drawing.h"

namespace qv::art {

// The feedback corner: a face that waits, beams at a found pair and thinks again, calmly, at a mismatch.
inline constexpr double kFeedbackWidth = 160;
inline constexpr double kFeedbackHeight = 250;
// Where the opening text sits in the feedback corner.
inline constexpr Rect kOpeningTextBox{8, 168, 144, 74};
inline constexpr double kPlayAgainSize = 120;

// A wooden table with green felt where the cards lie, and the corner for the feedback.
Drawing cardTable();
// The feedback clip's frames 1 to 75: rest (1-5), right answer (6-40), wrong answer (41-75).
Drawing feedbackFrame(int frame);
// The cheer clip's frames: stars bursting around the happy face.
Drawing cheerFrame(int frame);
// The win watcher's won frames: a big star and a trophy over the table.
Drawing winScreen();
// The play-again button: the kit's replay arrow on a round plate; the whole circle takes the tap.
Drawing playAgainButton();

} // namespace qv::art
