#pragma once
// The whole app brought to the card game on a chosen board, with taps on cards as a finger makes
// them and readers of the counters and of what the audio started, tick by tick.

#include "assets/drawings/cards_cards.h"
#include "cards/boards.h"
#include "cards/card_table.h"
#include "cards/frames.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv::cards::test {

// The random number that makes a pick among `frames` land on `frame`.
inline double pickOf(int frame, int frames) { return (frame - 1 + 0.5) / frames; }

struct Heard {
    std::uint64_t tick;
    std::string recording;
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) { return out << h.recording << "@" << h.tick; }

class CardsApp : public qv::test::App {
public:
    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() {
        if (!started()) start();
        ASSERT_TRUE(tickUntil([this] { return button("BtnAccess_6") != nullptr; }, 200)) << "no main menu";
    }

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
        touch(at.x + assets::kCardWidth / 2, at.y + assets::kCardHeight / 2);
    }
    // Taps a face-down card and waits until it lies face up.
    void turnUp(char letter, int slot) {
        tapCard(letter, slot);
        tick(kCardFaceUp - kCardTurnFirst);
    }

    void touch(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // A press and release at the centre of a clip's box.
    void touch(const Clip& c) {
        const auto box = c.bounds();
        ASSERT_TRUE(box.has_value());
        touch(box->x + box->w / 2, box->y + box->h / 2);
    }

    bool tickUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i <= most; ++i) {
            if (done()) return true;
            tick();
        }
        return false;
    }

    std::uint64_t now() { return runtime().ticks(); }
    std::size_t mark() { return trace().lines().size(); }

    // Every recording started since a trace mark, with the tick it started in.
    std::vector<Heard> heard(std::size_t from) {
        std::vector<Heard> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.rfind("sound ", 0) == 0) out.push_back({lines[i].tick, t.substr(6, t.rfind(' ') - 6)});
        }
        return out;
    }
    // The same, only those of one recording.
    std::vector<Heard> heard(std::size_t from, const std::string& recording) {
        std::vector<Heard> out;
        for (Heard& h : heard(from))
            if (h.recording == recording) out.push_back(std::move(h));
        return out;
    }
    // The records written since a mark, "name=text".
    std::vector<std::string> recordsWritten(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.rfind("record ", 0) != 0) continue;
            const auto nameEnd = t.find(' ', 7);
            const auto quote = t.find('"');
            out.push_back(t.substr(7, nameEnd - 7) + "=" + t.substr(quote + 1, t.size() - quote - 2));
        }
        return out;
    }
};

} // namespace qv::cards::test
