#pragma once
// A balloon's motion: the looping motion clip `MovementBL` with its drift chooser `MoveLeftMove`
// (a new drift every 16-frame cycle) and its rise chooser (one rise speed for the whole visit), the
// drift clips and the four rise clips; and the top test that sends a risen balloon back to a start
// place.

#include "engine/clip_type.h"

namespace qv::balloons {

void defineMotion(Library& library);

} // namespace qv::balloons
