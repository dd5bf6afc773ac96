#pragma once
// The spelling menu: its backdrop, the level choice's pages and slides, the numbered level buttons
// (locked ones grey with a padlock), the page arrows and the word-review gate. Buttons are drawn in
// their own box from (0, 0); the rest on the 800 x 480 stage.

#include "engine/drawing.h"

namespace qv::art {

inline constexpr double kLevelTileSize = 76;
inline constexpr double kPageArrowWidth = 64;
inline constexpr double kPageArrowHeight = 104;
inline constexpr double kGateWidth = 230;
inline constexpr double kGateHeight = 72;

// The tiles of a page of `pageLevels` levels, rows of seven (fifteen levels: rows of five).
inline constexpr double kTilePitch = kLevelTileSize + 16;
inline constexpr double kTilesTop = 104;
constexpr int tilesPerRow(int pageLevels) { return pageLevels > 15 ? 7 : 5; }
constexpr Point tilePosition(int slot, int pageLevels) {
    const int perRow = tilesPerRow(pageLevels);
    const double rowWidth = perRow * kTilePitch - 16;
    return {(800 - rowWidth) / 2 + (slot % perRow) * kTilePitch, kTilesTop + (slot / perRow) * kTilePitch};
}

// The spelling clip's lead-in and menu frames: sky, the game's title in letter cubes.
Drawing spellingMenuBackground();
// A page frame of the level choice: the page's levels as a heading and three page dots.
Drawing levelChoicePage(int page, int firstLevel, int lastLevel);
// Step 1 to 9 of the slide from one page to the next: both pages' tiles, moving sideways.
Drawing levelChoiceSlide(int fromLevels, int toLevels, bool forward, int step);
// A level button: open (a bright numbered tile) or locked (grey, with a padlock).
Drawing levelTile(int level, bool open);
// The tile's outline: the part of a level button that takes taps.
Drawing levelTileRim();
Drawing pageArrow(bool right);
// The word-review gate: an open book with an eye.
Drawing reviewGate();
// The two decorations of the level choice: a row of little cubes and a pencil.
Drawing menuCubes();
Drawing menuPencil();

} // namespace qv::art
