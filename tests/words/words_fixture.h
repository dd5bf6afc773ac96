#pragma once
// The word clips on a small stand-in for the spelling game, over the real sound banks and holder: a
// root with `PlayerInfoHolder`, `myGameSound` and a `SpellingGame` that holds `myVolBtn`,
// `mymenu_btn` and, one frame per word, a one-block level board `AnimalSounds` with its `NextBtn`, a
// hear-again button and the word's clip as `playSound`. The board's block runs as a real one does:
// its first frame hides the word controls, its fourth (the sound frame) hides them again, sends the
// word clip to frame 5 with play and steps on to the fifth, which rests.

#include "spelling/words/word_plan.h"
#include "data/word_table.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qv::words::test {

// Which stand-in the word is shown on.
enum class Board {
    Whole,          // every control there
    WithoutNext,    // the board has no `NextBtn`
    WithoutMenu,    // `SpellingGame` has no `mymenu_btn` on this frame
};

// The fixture's clip library, built once per test process.
const Library& fixtureLibrary();

inline constexpr const char* kFixtureRoot = "WordsFixtureRoot";
inline constexpr const char* kSilentRoot = "WordsFixtureSilentRoot";  // no `myGameSound`

struct Heard {
    std::int64_t tick;  // counted from the tick of the board's sound frame
    std::string what;   // a recording, or "stop-all"
    bool operator==(const Heard&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Heard& h) { return out << h.what << "@" << h.tick; }

class WordsApp : public qv::test::TestSession {
public:
    explicit WordsApp(const char* rootType = kFixtureRoot);

    // Brings the word's board on and runs its block up to and including the sound frame.
    void startWord(const WordRow& row, Board board = Board::Whole);
    std::uint64_t soundFrameTick() const { return soundFrameTick_; }

    Clip& word() const { return clip("SpellingGame/AnimalSounds/playSound"); }
    Clip* cube(int place) const;
    int cubesOn() const;

    // Taps and events of the spelling game, as its buttons and guard make them.
    bool sayWord() { return tap("myVolBtn"); }
    bool hearAgain() { return tap("hearAgain"); }
    void pause();     // stops every sound, parks the word clip on frame 1 and stops it once more
    void carryOn();   // plays the word clip on from where it rests

    bool shown(std::string_view path) const;
    bool controlsShown() const;
    bool controlsHidden() const;

    // What the audio did since a mark of the trace, ticks counted from the sound frame.
    std::vector<Heard> heardSince(std::size_t from);
    std::vector<Heard> heard() { return heardSince(wordMark_); }

private:
    std::uint64_t soundFrameTick_ = 0;
    std::size_t wordMark_ = 0;
};

// What a word clip run from its frame 5 is expected to ask, worked out from the word's cubes and its
// frames: each cube's letter names in turn, then each cube's sound; ticks from the sound frame.
struct ExpectedRun {
    std::vector<Heard> heard;
    std::int64_t finishTick;
};
ExpectedRun expectedRun(const WordRow& row);

// The row of a word of the table.
const WordRow& rowOf(std::string_view word);

} // namespace qv::words::test
