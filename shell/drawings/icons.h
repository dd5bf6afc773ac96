#pragma once
// The shell's icons, each drawn in the 100 x 100 design square (fitted into any box by the drawing
// kit's fitted()). A child tells the activities apart by these pictures alone.

#include "engine/drawing.h"

namespace qv::art {

enum class Icon { LetterSounds, Spelling, Handwriting, Balloons, Animals, Cards, Scores, Quit, Home };

Drawing icon(Icon which);

} // namespace qv::art
