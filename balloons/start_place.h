#pragma once
// The start place `myPosition`: a random pick over 25 frames, each of which puts its balloon at a
// place of its own (frame 25 at frame 14's).

#include "engine/clip_type.h"

namespace qv::balloons {

void defineStartPlace(Library& library);

} // namespace qv::balloons
