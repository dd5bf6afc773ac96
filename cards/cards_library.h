#pragma once
// The card game: the board chooser the root shows on its "CardGame" section as `playRandom`, its six
// boards of letter cards, the feedback, the win watcher, the play-again button and the way back.

#include "engine/clip_type.h"

namespace qv::cards {

void defineCards(qv::Library& library);

} // namespace qv::cards
