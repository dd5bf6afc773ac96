#pragma once
// The reset clips: one component over the table of card letters. Each card holds its letter's reset
// clip; the frame it rests on tells whether the letter's pair is still open (5) or found (7), and its
// actions turn the letter's cards back after a mismatch or lock a found pair.

#include "engine/clip_type.h"

namespace qv::cards {

void defineResetClips(Library& library);

} // namespace qv::cards
