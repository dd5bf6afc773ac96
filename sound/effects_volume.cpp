/*
 * Turns the holder's saved volume text into a playback volume.
 */
#include "sound/effects_volume.h"

#include "engine/number_text.h"

#include <algorithm>

namespace qv::sound {

double volumeOfText(std::string_view text) {
    const auto v = numtext::read(text);
    if (!v) return 1.0;
    // Out-of-range numbers go to the nearer end: 5 gives 1, -2 gives 0.
    return std::clamp(*v, 0.0, 1.0);
}

double effectsVolume(const Clip& from) {
    return volumeOfText(from.root().child(holder::kHolderName).child(holder::kSoundFx).text());
}

} // namespace qv::sound
