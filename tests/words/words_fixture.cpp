/*
 * Builds one clip library that shows each word of the table on a small five-frame board, and
 * drives it for tests. `startWord` jumps the spelling clip to the word's frame and ticks until the
 * board logs its sound frame; that tick is the zero for the ticks `heardSince` reports.
 * `expectedRun` works out the same kind of list from the word's plan alone, for comparison.
 * `startWord` has to come first, since the word clip is looked up on the board it brings on.
 */
#include "tests/words/words_fixture.h"

#include "platform/services.h"
#include "shell/player_info.h"
#include "sound/sound_library.h"
#include "spelling/words/word_clip.h"
#include "spelling/words/words_library.h"

#include <stdexcept>

namespace qv::words::test {

namespace {

constexpr const char* kSpellingType = "WordsFixtureSpelling";
constexpr const char* kButtonType = "WordsFixtureButton";
constexpr const char* kSayWordType = "WordsFixtureSayWord";
constexpr const char* kHearAgainType = "WordsFixtureHearAgain";

// SpellingGame frame 1 holds no board; the word boards follow, then the two boards that lack a
// control, each for the word cup.
constexpr int kFirstWordFrame = 2;
// Row i of the table sits on frame 2 + i. Ten words would take frames 2 to 11, the board without
// its next button 12 and the one without the menu button 13, the last frame.
constexpr int kWithoutNextFrame = kFirstWordFrame + static_cast<int>(kWords.size());
constexpr int kWithoutMenuFrame = kWithoutNextFrame + 1;
constexpr int kSpellingFrames = kWithoutMenuFrame;

const Drawing kButtonDrawing{draw::rect({0, 0, 40, 40}, Color{200, 200, 200, 255})};

std::string boardType(const WordRow& row, bool withNext) {
    return std::string(withNext ? "WordsFixtureBoard_" : "WordsFixtureBareBoard_") + std::to_string(row.number);
}

// The boards that lack a control hide the others all the same.
void hideControls(Clip& board) {
    // The menu button sits beside the board and the next button on it; both can be missing, hence
    // the null checks. `myVolBtn` is on every spelling frame and is fetched directly.
    if (Clip* menu = board.parent().findChild("mymenu_btn")) menu->setVisible(false);
    if (Clip* next = board.findChild("NextBtn")) next->setVisible(false);
    board.root().at("SpellingGame/myVolBtn").setVisible(false);
}

void defineBoard(Library& library, const WordRow& row, bool withNext) {
    ClipType& t = library.define(boardType(row, withNext), 5);
    t.action(1, [](Clip& c) {
        hideControls(c);
        c.play();
    });
    // `startWord` waits for this log line, written in the tick that sets the word clip playing.
    // `nextFrame` then takes the board to frame 5 and its stop.
    t.action(4, [](Clip& c) {
        services(c).log.line("sound frame");
        c.child("playSound").gotoAndPlay(5);
        hideControls(c);
        c.nextFrame();
    });
    t.action(5, [](Clip& c) { c.stop(); });
    if (withNext) t.place({.type = kButtonType, .name = "NextBtn", .first = 1, .last = 5, .x = 700, .y = 400});
    t.place({.type = kHearAgainType, .name = "hearAgainBtn", .first = 1, .last = 5, .x = 20, .y = 20});
    t.place({.type = wordClipClass(row), .name = "playSound", .first = 1, .last = 5, .x = 400, .y = 160});
}

void defineFixture(Library& library) {
    library.define(kButtonType, 1).drawingAll(kButtonDrawing);
    library.define(kSayWordType, 1).drawingAll(kButtonDrawing).action(1, [](Clip& c) {
        c.bind("sayWord", [](Clip& b) { b.root().at("SpellingGame/AnimalSounds/playSound").gotoAndPlay("myRealSounds"); });
    });
    library.define(kHearAgainType, 1).drawingAll(kButtonDrawing).action(1, [](Clip& c) {
        // Steps the resting board from frame 5 back to 4, whose action starts the word clip from
        // its frame 5 again.
        c.bind("hearAgain", [](Clip& b) {
            services(b).audio.stopAll();
            b.parent().prevFrame();
        });
    });

    ClipType& spelling = library.define(kSpellingType, kSpellingFrames);
    for (int f = 1; f <= kSpellingFrames; ++f) spelling.action(f, [](Clip& c) { c.stop(); });
    spelling.place({.type = kSayWordType, .name = "myVolBtn", .first = 1, .last = kSpellingFrames, .x = 600, .y = 400});
    // Ending one frame early is what makes the last frame the board without a menu button.
    spelling.place({.type = kButtonType, .name = "mymenu_btn", .first = 1, .last = kWithoutMenuFrame - 1, .x = 20, .y = 400});
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        defineBoard(library, kWords[i], true);
        const int f = kFirstWordFrame + static_cast<int>(i);
        spelling.place({.type = boardType(kWords[i], true), .name = "AnimalSounds", .first = f, .last = f});
    }
    const WordRow& cup = rowOf("cup");
    defineBoard(library, cup, false);
    spelling.place(
        {.type = boardType(cup, false), .name = "AnimalSounds", .first = kWithoutNextFrame, .last = kWithoutNextFrame});
    spelling.place(
        {.type = boardType(cup, true), .name = "AnimalSounds", .first = kWithoutMenuFrame, .last = kWithoutMenuFrame});

    library.define(kFixtureRoot, 1)
        .action(1, [](Clip& c) { c.stop(); })
        .place({.type = shell::kHolderType, .name = std::string(holder::kHolderName)})
        .place({.type = sound::kEffectsPlayerType, .name = "myGameSound"})
        .place({.type = kSpellingType, .name = "SpellingGame"});
    library.define(kSilentRoot, 1)
        .action(1, [](Clip& c) { c.stop(); })
        .place({.type = shell::kHolderType, .name = std::string(holder::kHolderName)})
        .place({.type = kSpellingType, .name = "SpellingGame"});
}

Library buildLibrary() {
    Library library;
    sound::defineSound(library);
    shell::definePlayerInfo(library);
    defineWords(library);
    defineFixture(library);
    // Checked after all four define steps, since the fixture places types by name from the others.
    if (const auto problems = library.problems(); !problems.empty())
        throw std::logic_error("fixture library: " + problems.front());
    return library;
}

// A whole board is found by row number: the fourth row (i = 3) gives frame 5. The other two are
// fixed frames whatever the row, so the caller checks the word.
int spellingFrameOf(const WordRow& row, Board board) {
    switch (board) {
    case Board::WithoutNext: return kWithoutNextFrame;
    case Board::WithoutMenu: return kWithoutMenuFrame;
    case Board::Whole: break;
    }
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (kWords[i].number == row.number) return kFirstWordFrame + static_cast<int>(i);
    throw std::invalid_argument("no such word");
}

} // namespace

const Library& fixtureLibrary() {
    // Built on the first call; if the build throws, the next call tries again.
    static const Library library = buildLibrary();
    return library;
}

const WordRow& rowOf(std::string_view word) {
    for (const WordRow& r : kWords)
        if (r.word == word) return r;
    throw std::invalid_argument("no word " + std::string(word));
}

WordsApp::WordsApp(const char* rootType) : TestSession(fixtureLibrary(), rootType) { start(); }

void WordsApp::startWord(const WordRow& row, Board board) {
    // Those two frames show cup whatever row is passed, so another row would not match the board.
    if (board != Board::Whole && row.word != "cup") throw std::invalid_argument("the boards without a control hold cup");
    wordMark_ = mark();
    const int frame = spellingFrameOf(row, board);
    runtime().deliver([&] { clip("SpellingGame").gotoAndStop(frame); });
    const auto& lines = trace().lines();
    // Ten ticks leave room for a board that plays from frame 1 to 4. Only lines added by the
    // latest tick are searched, so an earlier word's sound frame is not taken for this one.
    for (int i = 0; i < 10; ++i) {
        const std::size_t from = lines.size();
        tick();
        for (std::size_t l = from; l < lines.size(); ++l) {
            if (lines[l].text == "log sound frame") {
                soundFrameTick_ = lines[l].tick;
                return;
            }
        }
    }
    throw std::logic_error("the board never reached its sound frame");
}

Clip* WordsApp::cube(int place) const { return word().findChild(cubeInstance(place)); }

int WordsApp::cubesOn() const {
    int n = 0;
    for (int place = 1; place <= kMaxCubes; ++place) n += cube(place) ? 1 : 0;
    return n;
}

// With the clip parked on frame 1, `carryOn` plays the word from there and not from where it was
// cut off.
void WordsApp::pause() {
    runtime().deliver([&] {
        services(word()).audio.stopAll();
        word().gotoAndStop(1);
        word().stop();
    });
}

void WordsApp::carryOn() {
    runtime().deliver([&] { word().play(); });
}

// A clip that is not there counts as not shown, so on a board without one control `controlsShown`
// is false while `controlsHidden` can still be true.
bool WordsApp::shown(std::string_view path) const {
    const Clip* c = find(path);
    return c && c->visible();
}

bool WordsApp::controlsShown() const {
    return shown("SpellingGame/AnimalSounds/NextBtn") && shown("SpellingGame/mymenu_btn") && shown("SpellingGame/myVolBtn");
}

bool WordsApp::controlsHidden() const {
    return !shown("SpellingGame/AnimalSounds/NextBtn") && !shown("SpellingGame/mymenu_btn") &&
           !shown("SpellingGame/myVolBtn");
}

std::vector<Heard> WordsApp::heardSince(std::size_t from) {
    std::vector<Heard> out;
    const auto& lines = trace().lines();
    // Signed, so a line from before the sound frame gets a negative tick: 7 against a sound frame
    // at 9 gives -2.
    const auto base = static_cast<std::int64_t>(soundFrameTick_);
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string& t = lines[i].text;
        const auto tick = static_cast<std::int64_t>(lines[i].tick) - base;
        if (t == "stop-all") out.push_back({tick, t});
        // Keeps what lies between "sound " and the last space: "sound abc 1" gives "abc". For
        // "sound abc" the last space is at 5, and 5 - 6 wraps to the largest size, so substr takes
        // the whole rest.
        if (t.rfind("sound ", 0) == 0) out.push_back({tick, t.substr(6, t.rfind(' ') - 6)});
    }
    return out;
}

ExpectedRun expectedRun(const WordRow& row) {
    const auto plan = planOf(row);
    if (!plan) throw std::invalid_argument("no plan");
    ExpectedRun run;
    // Name pass: each cube comes on in the tick its predecessor ends its turn (the first one tick after
    // the sound frame) and asks at once; a pair cube asks its second name 20 frames later. A turn
    // lasts 19 frames, 24 for D, 39 for a pair.
    std::int64_t t = 1;
    // `t` is the tick on which the current cube comes on. Three plain cubes ask at 1, 20 and 39
    // and leave `t` at 58; a pair in first place asks at 1 and 21, and the next cube at 40.
    for (int i = 0; i < plan->cubeCount; ++i) {
        const std::string_view kind = plan->cubes[static_cast<std::size_t>(i)].kind;
        run.heard.push_back({t, "SFXsound_high" + std::string(1, kind[0])});
        if (kind.size() == 2) run.heard.push_back({t + 20, "SFXsound_high" + std::string(1, kind[1])});
        t += kind.size() == 2 ? 39 : (kind == "D" ? 24 : 19);
    }
    // The last step lands on 6+c, which plays on into the sound pass; each cube is set playing on its
    // frame and asks one tick later; each sound turn lasts 20 frames.
    t += plan->soundFrom - plan->afterNames();
    for (int i = 0; i < plan->cubeCount; ++i) {
        const std::string_view kind = plan->cubes[static_cast<std::size_t>(i)].kind;
        run.heard.push_back({t + 1, "SFXsound_" + std::string(kind)});
        t += 20;
    }
    // The frames left between the end of the last sound turn and the finish frame are added at one
    // a tick.
    run.finishTick = t + plan->finish - plan->afterSounds();
    return run;
}

} // namespace qv::words::test
