#pragma once
// The pictures of the shell's screens on the 800 x 480 stage (y down): the opening, the main menu
// with its title and buttons, and the score board and its stars. Layout numbers shared with the clip
// definitions live here too.

#include "shell/drawings/icons.h"
#include "engine/drawing.h"

namespace qv::art {

// The opening: root frames 1 to 37.
inline constexpr int kOpeningFrames = 37;
Drawing openingFrame(int frame);
Drawing mainMenuBackground();
Drawing sectionBackground(Icon activity);

// The title clip: its entrance (frames 1 to 4) and its resting frame 5.
Drawing titleFrame(int frame);

// Main-menu buttons, each in its own box from (0, 0).
inline constexpr Rect kTitleButtonBox{0, 0, 150, 120};
inline constexpr Rect kQuitButtonBox{0, 0, 84, 72};
inline constexpr Rect kHomeButtonBox{0, 0, 70, 70};
Drawing titleButton(Icon activity);
Drawing quitButton();
Drawing homeButton();

// The score board: one row per activity, with its icon, its count and its stars.
inline constexpr int kScoreRows = 6;
inline constexpr double scoreRowY(int row) { return 70 + row * 62; }
inline constexpr double kScoreCountX = 110;
inline constexpr double kScoreRowLeft = 30;
inline constexpr double kScoreRowRight = 706;  // clear of the way home in the corner
inline constexpr double scoreStarX(int slot) { return 274 + slot * 180; }
inline constexpr Rect kScoreCountBox{0, 0, 100, 40};
Drawing scoreBoardBackground();
// A star clip's frames: 1 to 5 untouched (`slots` empty stars), 6 on one more star earned each.
Drawing scoreStar(int frame, int slots);

} // namespace qv::art
