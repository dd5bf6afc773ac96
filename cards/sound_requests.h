#pragma once
// The two banks the card game asks for sounds: the card bank and the letter-name bank, both under
// the effects player on the root. A request is a jump of the bank to a label, playing.

#include "sound/requests.h"

#include <string_view>

namespace qv::cards {

inline void askCardSound(const Clip& from, std::string_view label) {
    sound::askBank(from, "myCardsSound", label);
}

inline void askLetterName(const Clip& from, std::string_view label) {
    sound::askBank(from, "mySoundsA_Z", label);
}

} // namespace qv::cards
