#pragma once
// The animal sounds activity: the activity clip the root shows on its "AnimalGame" section, with
// its animal buttons, arrows, return-to-page buttons, replay button and main-menu button.

#include "engine/clip_type.h"

namespace qv::animals {

void defineAnimals(qv::Library& library);

} // namespace qv::animals
