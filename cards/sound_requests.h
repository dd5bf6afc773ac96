#pragma once
// The two banks the card game asks for sounds: the card bank and the letter-name bank, both under
// the effects player on the root. A request is a jump of the bank to a label, playing.

#include "engine/clip.h"

#include <string_view>

namespace qv::cards {

inline void askCardSound(const Clip& from, std::string_view label) {
    from.root().at({"myGameSound", "myCardsSound"}).gotoAndPlay(label);
}

inline void askLetterName(const Clip& from, std::string_view label) {
    from.root().at({"myGameSound", "mySoundsA_Z"}).gotoAndPlay(label);
}

} // namespace qv::cards
