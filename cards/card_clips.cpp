#include "cards/card_clips.h"

#include "cards/drawings/cards.h"
#include "cards/card_table.h"
#include "cards/counters.h"
#include "cards/feedback.h"
#include "cards/frames.h"
#include "engine/number_text.h"
#include "sound/requests.h"

#include <string>

namespace qv::cards {

namespace {

// The mismatch step: the slot-1 reset clip of every letter, A to Z, is stepped in turn; each runs its
// turn back (or, locked, its lock again) before the next. Letters without a card there are passed over.
void stepEveryResetClip(Clip& board) {
    for (char l = 'A'; l <= 'Z'; ++l) {
        Clip* slot1 = board.findChild(slotName(l, 1));
        if (!slot1) continue;
        if (Clip* reset = slot1->findChild(kResetClip)) reset->nextFrame();
    }
}

void restartBothCards(Clip& card, char letter) {
    Clip& board = card.parent();
    board.child(slotName(letter, 1)).gotoAndPlay(1);
    board.child(slotName(letter, 2)).gotoAndPlay(1);
}

void defineCardClip(Library& library, const CardLetter& row) {
    const char letter = row.letter;
    ClipType& t = library.define(std::string(row.cardClass), kCardFrames);
    for (int f = 1; f <= kCardFrames; ++f) t.drawing(f, [letter, f] { return art::cardFrame(letter, f); });
    t.place({.type = kCardBackType, .name = std::string(kCardButton), .first = kCardFaceDown, .last = kCardFaceDown})
        .place({.type = std::string(row.resetClass), .name = std::string(kResetClip), .first = 1, .last = kCardFrames})
        .place({.type = kCardClickType, .name = "", .first = kCardTurnFirst, .last = kCardTurnLast});

    t.action(1, [](Clip& c) { c.play(); })
        .action(kCardFaceDown,
                [letter, handler = std::string(row.tapHandler)](Clip& c) {
                    c.stop();
                    writeCount(pairCounter(c.parent(), letter), 0);
                    // The tap asks for no sound: the name follows on the turn's first frame.
                    c.child(kCardButton).bind(handler, [](Clip& button) { button.parent().nextFrame(); });
                })
        .action(kCardTurnFirst,
                [label = nameLabel(letter)](Clip& c) {
                    c.play();
                    sound::askBank(c, sound::kLetterNameBank, label);
                })
        .action(kCardFaceUp,
                [letter](Clip& c) {
                    c.stop();
                    applyPairingRule(c, letter);
                })
        .action(kCardFlipBack, [](Clip& c) { c.play(); })
        .action(kCardFlipBackEnd, [letter](Clip& c) {
            c.stop();
            restartBothCards(c, letter);
        });
}

} // namespace

void applyPairingRule(Clip& card, char letter) {
    Clip& board = card.parent();
    Clip& counter = pairCounter(board, letter);

    // 1. Count the open card: 0 becomes 1; 1 (the other card of the letter is open) becomes 3.
    if (numtext::equals(counter.text(), 0)) {
        counter.setText(numtext::raised(counter.text()));
    } else if (numtext::equals(counter.text(), 1)) {
        counter.setText(numtext::raised(numtext::raised(counter.text())));
    }

    // 2. A found pair: the lock sets this counter and the total back to 0 before step 3.
    if (numtext::equals(counter.text(), 3)) {
        board.child(kFeedback).gotoAndPlay(kRightRunFirst);
        card.child(kResetClip).gotoAndStop(kResetLocked);
        Clip& found = board.child(kFoundPairsCounter);
        found.setText(numtext::raised(found.text()));
    }

    // 3. The total: -1 while one card waits, -3 once a card of another letter joins it.
    Clip& total = board.child(kTotalCounter);
    writeCount(total, readCount(total) - pairCounterSum(board));

    // 4. A mismatch turns every open letter back; this card flips back on its own.
    if (numtext::equals(total.text(), -3)) {
        stepEveryResetClip(board);
        card.gotoAndPlay(kCardFlipBack);
    }
}

void defineCardClips(Library& library) {
    library.define(kCardBackType, 1).drawingAll(art::cardBack());
    for (const CardLetter& row : kCardLetters) defineCardClip(library, row);
}

} // namespace qv::cards
