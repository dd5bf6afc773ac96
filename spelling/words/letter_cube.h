#pragma once
// The letter cube: one component for the 38 kinds of the cube table.

#include "engine/clip_type.h"

namespace qv::words {

// Defines every cube kind's clip type.
void defineCubes(Library& library);

} // namespace qv::words
