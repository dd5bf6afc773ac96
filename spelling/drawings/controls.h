#pragma once
// The buttons a child uses inside a spelling level, each in its own box from (0, 0): arrows on, an
// ear to hear the word spelled again, a speaker to hear it said, a circling arrow to play the level
// again, a little grid of level tiles for the level choice and a big play triangle to carry on after a pause; and what a
// board shows over its background: the level's number and a dot per word.

#include "engine/drawing.h"

namespace qv::art {

inline constexpr double kControlWidth = 80;
inline constexpr double kControlHeight = 72;
inline constexpr double kContinueSize = 160;

enum class Control { NextWord, NextLevel, FinalLevel, HearAgain, SayWord, Replay, SpellingMenu };

Drawing controlFace(Control which);
// The replay button's entrance, frames 1 to 75: a ring that closes around where it will be.
Drawing replayEntrance(int frame);
// The final next-level button's outro, frames 6 to 25: stars bursting out of it.
Drawing finalOutro(int frame);
Drawing continueFace();
// The board over the background on word `block` of `blocks`: the level number and a dot per word.
Drawing boardOverlay(int level, int block, int blocks);

} // namespace qv::art
