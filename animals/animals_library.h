#pragma once
// The animal sounds activity: the activity clip the root shows on its "AnimalGame" section, with
// its animal buttons, arrows, return-to-page buttons, replay button and main-menu button.

#include "engine/clip_type.h"
#include "sound/voices.h"

namespace qv::animals {

// The tiles and the sections' big cards light by the sound banks' voices.
void defineAnimals(qv::Library& library, const sound::Voices& voices);

} // namespace qv::animals
