/*
 * Keeps one entry per bank clip, replaced at each start, and answers whether a label's recording
 * is the bank's latest and still playing.
 */
#include "sound/voices.h"

#include "sound/names.h"

namespace qv::sound {

Voice& Voices::started(Clip& bank, int frame, std::uint64_t stopAlls) {
    Voice& voice = *table_.of(bank);
    // Replaces the whole entry, so the previous start's playback is dropped and the new one stays
    // empty until the caller fills it through the returned reference.
    voice = {frame, {}, stopAlls};
    return voice;
}

std::shared_ptr<const Voice> Voices::last(const Clip& bank) const { return table_.find(bank); }

bool Voices::says(const Clip& from, std::string_view bank, std::string_view label) const noexcept {
    if (!from.attached()) return false;
    const auto* services = dynamic_cast<const Services*>(from.runtime().context());
    const Clip* player = from.runtime().root().findChild(kEffectsPlayer);
    const Clip* found = player ? player->findChild(bank) : nullptr;
    const auto voice = found ? last(*found) : nullptr;
    if (!services || !voice) return false;
    // Another sound of the bank started since replaces this one, though both may still sound.
    const auto frame = found->type().frameOf(label);
    return frame && *frame == voice->frame && services->audio.playing(voice->sound);
}

} // namespace qv::sound
