#include "sound/sound_library.h"

#include "sound/bank_tables.h"
#include "sound/sound_bank.h"

#include <string>

namespace qv::sound {

Voices defineSound(Library& library) {
    Voices voices;
    const BankSpec playerSpec{kEffectsPlayerType, kPlayerSounds, {}, true};
    ClipType& player = defineBank(library, playerSpec, voices);
    const int playerFrames = lastFrame(playerSpec);

    // Every bank stands on every frame of the player, so each keeps its own timeline whatever the
    // player shows.
    for (const BankMember& b : kTableBanks) {
        defineBank(library, {b.type, b.sounds, b.delayed}, voices);
        player.place({std::string(b.type), std::string(b.instance), 1, playerFrames});
    }
    // The spelling words speak at the effects volume too: a child who turned effects down expects
    // every voice of the game to follow.
    const auto words = wordBankSounds();
    defineBank(library, {kWordBankType, words}, voices);
    player.place({std::string(kWordBankType), std::string(kWordBank), 1, playerFrames});
    return voices;
}

} // namespace qv::sound
