#include "sound/requests.h"

#include "sound/sound_bank.h"

#include "platform/services.h"

namespace qv::sound {

void askEffect(const Clip& from, std::string_view label) { from.root().child(kEffectsPlayer).gotoAndPlay(label); }

void askBank(const Clip& from, std::string_view bank, std::string_view label) {
    from.root().child(kEffectsPlayer).child(bank).gotoAndPlay(label);
}

bool bankSays(const Clip& from, std::string_view bank, std::string_view label) noexcept {
    if (!from.attached() || label.empty()) return false;
    const Clip* player = from.runtime().root().findChild(kEffectsPlayer);
    const Clip* found = player ? player->findChild(bank) : nullptr;
    return found && found->frame() > kRestFrame && found->label() == label;
}

void click(const Clip& from) { askEffect(from, kClick); }

void stopAllSounds(const Clip& from) { services(from).audio.stopAll(); }

} // namespace qv::sound
