#include "cards/reset_clips.h"

#include "cards/card_table.h"
#include "cards/counters.h"
#include "cards/frames.h"

#include <string>

namespace qv::cards {

namespace {

// The reset clip stands in a card, which stands on the board.
Clip& boardOf(const Clip& reset) { return reset.parent().parent(); }

void clearCounters(Clip& board, char letter) {
    writeCount(pairCounter(board, letter), 0);
    writeCount(board.child(kTotalCounter), 0);
}

// Both cards of the letter face down again, "OhNO" with the wrong-answer run, the letter open again.
void turnBack(Clip& reset, char letter) {
    reset.stop();
    Clip& board = boardOf(reset);
    board.child(slotName(letter, 1)).gotoAndPlay(1);
    board.child(slotName(letter, 2)).gotoAndPlay(1);
    board.child(kFeedback).gotoAndPlay("wrongAnswer");
    clearCounters(board, letter);
    reset.prevFrame();
}

// Locks both reset clips of the letter. The partner's own lock finds both already locked and ends.
void lock(Clip& reset, char letter) {
    reset.stop();
    Clip& board = boardOf(reset);
    clearCounters(board, letter);
    board.child(slotName(letter, 1)).child(kResetClip).gotoAndStop(kResetLocked);
    board.child(slotName(letter, 2)).child(kResetClip).gotoAndStop(kResetLocked);
}

void defineResetClip(Library& library, const CardLetter& row) {
    const char letter = row.letter;
    library.define(std::string(row.resetClass), kResetFrames)
        .action(1,
                [](Clip& c) {
                    c.play();
                    c.setVisible(false);
                })
        .action(kResetOpen, [](Clip& c) { c.stop(); })
        .action(kResetTurnBack, [letter](Clip& c) { turnBack(c, letter); })
        .action(kResetLocked, [letter](Clip& c) { lock(c, letter); })
        .action(kResetLockedStep, [](Clip& c) {
            c.stop();
            c.prevFrame();
        });
}

} // namespace

void defineResetClips(Library& library) {
    for (const CardLetter& row : kCardLetters) defineResetClip(library, row);
}

} // namespace qv::cards
