#pragma once
// The activity clip: an intro, two pages of animal buttons and thirty three-frame animal sections.

#include "engine/clip.h"
#include "engine/clip_type.h"
#include "sound/voices.h"

#include <string_view>

namespace qv::animals {

inline constexpr std::string_view kActivityType = "AnimalSounds_1069";
// The instance name the root gives the activity on its "AnimalGame" section.
inline constexpr std::string_view kActivityInstance = "AnimalSounds";

// Each section shows its animal on a big card, lit while the call plays.
void defineActivity(Library& library, const sound::Voices& voices);

// The activity clip on the root, reached from any of its buttons.
Clip& activityOf(const Clip& anyClip);

} // namespace qv::animals
