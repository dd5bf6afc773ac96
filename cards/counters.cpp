/*
 * Keeps a board's numbers as text in 28 named fields, which are placed on the board type and then
 * found by name on a live board to be read, written or hidden.
 */
#include "cards/counters.h"

#include "cards/card_table.h"
#include "cards/frames.h"
#include "engine/number_text.h"

#include <string>

namespace qv::cards {

double readCount(const Clip& counter) { return numtext::read(counter.text()).value_or(0); }

void defineCounterType(Library& library) {
    library.define(kCounterType, 1).textField({.box = {0, 0, 40, 20}, .fontSize = 14}, "0");
}

// The fields span frames 1 to 5, so lookups by name work during the board's entrance as well as at
// rest.
void placeCounters(ClipType& board) {
    auto place = [&board](std::string name) {
        board.place({.type = kCounterType, .name = std::move(name), .first = 1, .last = kBoardFrames});
    };
    for (char l = 'A'; l <= 'Z'; ++l) place(pairCounterName(l));
    place(std::string(kTotalCounter));
    place(std::string(kFoundPairsCounter));
}

void hideCounters(Clip& board) {
    for (char l = 'A'; l <= 'Z'; ++l) pairCounter(board, l).setVisible(false);
    board.child(kTotalCounter).setVisible(false);
    board.child(kFoundPairsCounter).setVisible(false);
}

Clip& pairCounter(const Clip& board, char letter) { return board.child(pairCounterName(letter)); }

// With A and B at 1 and the other letters at 0 the sum is 2; the total and found-pairs counters
// stay out of it.
double pairCounterSum(const Clip& board) {
    double sum = 0;
    for (char l = 'A'; l <= 'Z'; ++l) sum += readCount(pairCounter(board, l));
    return sum;
}

void writeCount(Clip& counter, double value) { counter.setText(numtext::write(value)); }

} // namespace qv::cards
