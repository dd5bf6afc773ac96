#pragma once
// The hidden counters of a card board: a pair counter per letter A to Z, the total counter and the
// found-pairs counter, each a text field holding a whole number as text.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <string_view>

namespace qv::cards {

inline constexpr const char* kCounterType = "Cards_CounterText";

// The counter field type; every counter reads "0" when its board comes onto the screen.
void defineCounterType(Library& library);

// Places the 28 counters on a board type, on all its frames.
void placeCounters(ClipType& board);

// Hides every counter of a board.
void hideCounters(Clip& board);

// The board's pair counter of a letter (A to Z).
Clip& pairCounter(const Clip& board, char letter);

// A counter read as a number. Only this game writes its counters, and only numbers; a text that is
// no number counts as 0.
double readCount(const Clip& counter);

// The sum of the 26 pair counters, each read as a number.
double pairCounterSum(const Clip& board);

// Writes a whole number as text.
void writeCount(Clip& counter, double value);

} // namespace qv::cards
