#pragma once
// The twenty animal buttons: one component, a member for each section of the table with a button.
// Each is a screen button holding the tap clip `clickBtton`; it stops on its frame 1 and binds there.

#include "engine/clip_type.h"
#include "sound/voices.h"

#include <string_view>

namespace qv::animals {

inline constexpr std::string_view kAnimalTapClip = "clickBtton";
inline constexpr std::string_view kAnimalTapType = "AnimalButtonRim";

// A tile is lit while its animal's call plays.
void defineAnimalButtons(Library& library, const sound::Voices& voices);

} // namespace qv::animals
