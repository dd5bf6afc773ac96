#pragma once
// The frames the card game's clips rest on and jump to.

namespace qv::cards {

// Card clip: entrance 1-4, face down on 5, turning 6-15, face up on 16, flip-back 17-24, 25 restarts.
inline constexpr int kCardFrames = 25;
inline constexpr int kCardFaceDown = 5;
inline constexpr int kCardTurnFirst = 6;
inline constexpr int kCardTurnLast = 15;
inline constexpr int kCardFaceUp = 16;
inline constexpr int kCardFlipBack = 17;
inline constexpr int kCardFlipBackEnd = 25;

// Reset clip: open on 5, turn back on 6, locked on 7, the locked letter's step on 8.
inline constexpr int kResetFrames = 8;
inline constexpr int kResetOpen = 5;
inline constexpr int kResetTurnBack = 6;
inline constexpr int kResetLocked = 7;
inline constexpr int kResetLockedStep = 8;

// Card board: an entrance, then it rests on its last frame for the whole game.
inline constexpr int kBoardFrames = 5;

// Feedback clip: rest on 5, right-answer run 6-40, wrong-answer run 41-75.
inline constexpr int kFeedbackFrames = 75;
inline constexpr int kFeedbackRest = 5;
inline constexpr int kRightRunFirst = 6;
inline constexpr int kRightRunLast = 40;
inline constexpr int kWrongRunFirst = 41;
inline constexpr int kWrongRunLast = 75;

// Cheer clip: one frame per cheer; card click clip: asks the click on 2 and rests on 6.
inline constexpr int kCheerFrames = 11;
inline constexpr int kCardClickFrames = 6;
inline constexpr int kCardClickAsks = 2;

// Win watcher: watching on 1, won 6-8, resting on 9, re-armed through 10.
inline constexpr int kWatcherFrames = 10;
inline constexpr int kWatcherWon = 6;
inline constexpr int kWatcherShowsButton = 8;
inline constexpr int kWatcherRests = 9;
inline constexpr int kWatcherRearm = 10;

// Play-again button: hidden at rest on 5, shown and bound on 6.
inline constexpr int kPlayAgainFrames = 6;
inline constexpr int kPlayAgainRest = 5;
inline constexpr int kPlayAgainShown = 6;

// Board chooser: one board per frame.
inline constexpr int kChooserFrames = 6;

} // namespace qv::cards
