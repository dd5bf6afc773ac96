#pragma once
// The whole app brought to the card game on a chosen board, with taps on cards as a finger makes
// them and readers of the counters.

#include "cards/drawings/cards.h"
#include "cards/boards.h"
#include "cards/card_table.h"
#include "cards/frames.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qv::cards::test {

// The random number that makes a pick among `frames` land on `frame`.
inline double pickOf(int frame, int frames) { return (frame - 1 + 0.5) / frames; }

class CardsApp : public qv::test::App {
public:
    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() { reachMainMenu("BtnAccess_6"); }

    // Enters the card game: the chooser draws `first` as it comes on screen and `board` at the
    // section's restart; then waits until every card rests face down and takes taps.
    void enter(int board, int first = 1) {
        queueRandom(pickOf(first, kChooserFrames));
        queueRandom(pickOf(board, kChooserFrames));
        ASSERT_TRUE(tap("BtnAccess_6"));
        ASSERT_TRUE(tickUntil([this] { return allFaceDown(); }, 20)) << "the cards never came to rest";
    }

    bool allFaceDown() const {
        Clip* b = find("playRandom/playCards");
        if (!b) return false;
        int resting = 0;
        for (const auto& c : b->children())
            if (c->name().rfind("cardMovie_", 0) == 0 && c->frame() == kCardFaceDown && c->findChild(kCardButton))
                ++resting;
        return resting == kBoardPlaces;
    }

    Clip& board() const { return clip("playRandom/playCards"); }
    Clip& card(char letter, int slot) const { return board().child(slotName(letter, slot)); }
    Clip& reset(char letter, int slot) const { return card(letter, slot).child(kResetClip); }
    std::string counter(char letter) const { return board().child(pairCounterName(letter)).text(); }
    std::string total() const { return board().child(kTotalCounter).text(); }
    std::string found() const { return board().child(kFoundPairsCounter).text(); }
    Clip& feedback() const { return board().child(kFeedback); }
    Clip& watcher() const { return board().child(kWinWatcher); }
    Clip& playAgain() const { return board().child(kPlayAgain); }
    Clip& cardBank() const { return clip("myGameSound/myCardsSound"); }

    // A press and release in the middle of the place where the card lies, as a finger taps it.
    void tapCard(char letter, int slot) {
        const Point at = card(letter, slot).stagePosition();
        touch(at.x + art::kCardWidth / 2, at.y + art::kCardHeight / 2);
    }
    // Taps a face-down card and waits until it lies face up.
    void turnUp(char letter, int slot) {
        tapCard(letter, slot);
        tick(kCardFaceUp - kCardTurnFirst);
    }

    std::uint64_t now() { return runtime().ticks(); }
};

} // namespace qv::cards::test
