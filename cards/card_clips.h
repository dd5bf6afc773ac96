#pragma once
// The card clips: one component over the table of card letters. A card rests face down until
// tapped, turns over saying its letter's name, and lying face up applies the pairing rule.

#include "engine/clip.h"
#include "engine/clip_type.h"

namespace qv::cards {

inline constexpr const char* kCardBackType = "Cards_CardBack";

// Defines the 21 card clips and the face-down back their button shows.
void defineCardClips(Library& library);

// The pairing rule, run by a card of `letter` that has just come face up on its board.
void applyPairingRule(Clip& card, char letter);

} // namespace qv::cards
