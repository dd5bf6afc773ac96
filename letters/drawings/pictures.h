#pragma once
// The picture of each letter page's word (an apple for A, a ball for B, ...), drawn in the 100 x 100
// design square; fit it into a box with art::fitted.

#include "engine/drawing.h"

namespace qv::art {

// The picture for an upper-case letter A to Z; empty for anything else.
Drawing letterPicture(char letter);

} // namespace qv::art
