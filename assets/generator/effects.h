#pragma once
// The short effects, made by simple synthesis: sine tones and noise under decaying envelopes.

#include "assets/generator/sound_buffer.h"

#include <optional>
#include <string_view>

namespace qv::assets {

// The effect of a recipe name ("bubble-pop", "card-pop", "semi-complete", "complete"), or nothing
// for a name no recipe has.
std::optional<SoundBuffer> synthesise(std::string_view recipe);

} // namespace qv::assets
