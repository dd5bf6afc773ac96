#pragma once
// Pictures of the animals of the animal sounds activity, each drawn in a 100 x 100 square and fitted
// into the box asked for (proportions kept, centred).

#include "engine/drawing.h"

#include <string_view>

namespace qv::art {

// The animal's picture fitted into `box`; empty for an animal that has none.
Drawing animalPicture(std::string_view animal, Rect box);
bool hasAnimalPicture(std::string_view animal);

} // namespace qv::art
