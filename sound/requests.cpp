/*
 * Resolves each sound request from the root, so the asking clip's depth does not matter.
 */
#include "sound/requests.h"

#include "platform/services.h"

namespace qv::sound {

void askEffect(const Clip& from, std::string_view label) { from.root().child(kEffectsPlayer).gotoAndPlay(label); }

void askBank(const Clip& from, std::string_view bank, std::string_view label) {
    // Only the bank is moved; the player stays on its frame.
    from.root().child(kEffectsPlayer).child(bank).gotoAndPlay(label);
}

void click(const Clip& from) { askEffect(from, kClick); }

void stopAllSounds(const Clip& from) { services(from).audio.stopAll(); }

} // namespace qv::sound
