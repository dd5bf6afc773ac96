/*
 * Brings a session of the app to each named screen, mostly with the taps, touches and ticks a
 * player would cause, and in a few cases by setting a field or a frame directly. Small helpers
 * reach a menu or section, and the table in makeScreens() builds on them. Waits for a condition
 * are bounded and checked by must(), so a screen that cannot be reached that way ends in an
 * exception that says which step failed. The fixed tick counts after them let the screen move on
 * to the moment wanted.
 */
#include "tools/screens/screens.h"

#include "app/app_library.h"
#include "cards/card_table.h"
#include "cards/frames.h"
#include "data/holder_fields.h"
#include "shell/player_info.h"
#include "shell/root_clip.h"
#include "spelling/level_table.h"
#include "spelling/names.h"
#include "writing/names.h"

#include <stdexcept>

namespace qv::screens {

namespace {

// The step is usually the first argument itself, so it has already run by the time its result is
// tested.
void must(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("cannot reach the screen: " + what);
}

void tapOrFail(Session& s, const std::string& name) { must(s.tap(name), "no button " + name); }

// The menu counts as reached once its first button is shown and bound. The condition is asked
// before ticking, so a second call at the menu costs no tick; enter() relies on this when the
// caller has already come here.
void toMainMenu(Session& s) {
    must(s.tickUntil([&] { return s.button("BtnAccess_1") != nullptr; }, 200), "no main menu");
}

// A title button, then ticks until `ready` holds.
void enter(Session& s, const std::string& title, const std::function<bool()>& ready) {
    toMainMenu(s);
    tapOrFail(s, title);
    must(s.tickUntil(ready, 40), "the section " + title + " never came to rest");
}

// The board is looked up by clip type among the root's direct children, and is null until it is
// placed, so the test covers both its arrival and its frame.
void toLetterBoard(Session& s) {
    enter(s, "BtnAccess_1", [&] {
        const Clip* board = s.childOfType("SoundLetters_A_ZLetters1_24");
        return board && board->frame() == 5;
    });
}

void toSpellingMenu(Session& s) {
    enter(s, "BtnAccess_2", [&] {
        const Clip* game = s.find(spelling::kSpellingInstance);
        return game && game->frame() == spelling::kMenuFrame;
    });
}

void toWritingSetMenu(Session& s) {
    enter(s, "BtnAccess_3", [&] {
        const Clip* screen = s.find(writing::kScreenInstance);
        return screen && screen->frame() == writing::kSetMenuFrame;
    });
}

// Fails the screen when the clip has no drawn box, since there would be no point to press.
Point centre(const Clip& c) {
    const auto p = Session::centreOf(c);
    must(p.has_value(), c.name() + " draws nothing");
    return *p;
}

// The card game on a chosen board (the chooser draws twice: coming on and at the restart), every
// card face down.
void toCards(Session& s, int board) {
    // Aims at the middle of the board's equal share of [0, 1), away from the edges where rounding
    // could pick a neighbour. With 4 frames, say, board 1 gives 0.125, halfway through 0 to 0.25.
    const double pick = (board - 0.5) / cards::kChooserFrames;
    // Both numbers are queued before the game is entered, because the chooser draws as it comes
    // on.
    s.queueRandom(pick);
    s.queueRandom(pick);
    toMainMenu(s);
    tapOrFail(s, "BtnAccess_6");
    s.tick(20);
}

Clip& card(Session& s, char letter, int slot) {
    return s.clip(std::string("playRandom/playCards/") + cards::slotName(letter, slot));
}

// Touches the card at its centre on the stage, then ticks through the frames from the start of the
// turn to face up. Returning earlier would leave the card in mid-turn for the next step.
void turnUp(Session& s, char letter, int slot) {
    const Point p = centre(card(s, letter, slot));
    s.touch(p.x, p.y);
    s.tick(cards::kCardFaceUp - cards::kCardTurnFirst);
}

// Gives each letter of a board once, in order of first appearance: places reading "abcab" give
// "abc". Boards count from 1 and the table from 0; the index is not checked, so `board` must name
// a board that exists.
std::string lettersOf(int board) {
    std::string letters;
    for (char l : cards::kBoards[static_cast<std::size_t>(board - 1)].places)
        if (letters.find(l) == std::string::npos) letters += l;
    return letters;
}

std::vector<Screen> makeScreens() {
    return {
        {"MainMenu", [](Session& s) { toMainMenu(s); s.tick(20); }},
        {"ScoreBoard", [](Session& s) { toMainMenu(s); tapOrFail(s, "BtnMoreGames"); s.tick(12); }},
        {"LetterBoard", [](Session& s) { toLetterBoard(s); s.tick(4); }},
        {"LetterPage",
         [](Session& s) {
             toLetterBoard(s);
             tapOrFail(s, "myBtnAlphabetLetters_M");
             // At rest among its replay frames, the arrows shown.
             must(s.tickUntil([&] { return s.button("myBtnAlphabetNextBtn") != nullptr; }, 400), "no page arrows");
             s.tick(4);
         }},
        {"LetterPairPage", [](Session& s) { toLetterBoard(s); tapOrFail(s, "nwSoundBackBtn"); s.tick(12); }},
        {"SpellingLevelChoice", [](Session& s) { toSpellingMenu(s); s.tick(4); }},
        {"SpellingBoardMidWord",
         [](Session& s) {
             toSpellingMenu(s);
             Clip& game = s.clip(spelling::kSpellingInstance);
             // Jumps to the level by its label instead of tapping a level button. The wait for the
             // rest frame comes first, and the ticks after it carry the board into the word.
             game.gotoAndPlay(spelling::levelLabel(1));
             const int rest = spelling::levelRestFrame(1);
             must(s.tickUntil([&] { return game.frame() == rest; }, 40), "level 1 never came to rest");
             s.tick(30);
         }},
        {"WordReview",
         [](Session& s) {
             toMainMenu(s);
             // The fields are filled in at the main menu, so they are in place before the spelling
             // section is entered and its button tapped.
             shell::holderField(s.runtime().root(), holder::kLevelStage).setText("58");
             shell::holderField(s.runtime().root(), holder::kZoneSelect).setText("1");
             toSpellingMenu(s);
             tapOrFail(s, "wordSelectNewMenu1");
             s.tick(12);
         }},
        {"HandwritingMidTrace",
         [](Session& s) {
             toWritingSetMenu(s);
             tapOrFail(s, "writingLetters_1");
             s.tick(5);
             const std::string item = std::string(writing::kScreenInstance) + "/" + std::string(writing::kItemInstance);
             const Point from = centre(s.clip(item + "/" + writing::arrowInstance(1) + "/" +
                                              std::string(writing::kHitBoxInstance)));
             // Pressed on the first arrow's hit box and then moved, with no release, so the
             // session is handed over with the pointer still down and the stroke unfinished.
             s.press(from.x, from.y);
             s.tick();
             s.move(from.x + 20, from.y + 30);
             s.tick(2);
         }},
        {"BalloonsWithAShot",
         [](Session& s) {
             toMainMenu(s);
             tapOrFail(s, "BtnAccess_4");
             s.tick(30);
             // The tick after the press lets a frame run with the shot in it; the pointer is not
             // released.
             s.press(400, 200);
             s.tick();
         }},
        {"AnimalTiles",
         [](Session& s) {
             enter(s, "BtnAccess_5", [&] {
                 const Clip* a = s.find("AnimalSounds");
                 return a && a->frame() == 5;
             });
         }},
        {"AnimalPage",
         [](Session& s) {
             enter(s, "BtnAccess_5", [&] {
                 const Clip* a = s.find("AnimalSounds");
                 return a && a->frame() == 5;
             });
             // The duck's call lasts about a second: its card is lit while it plays.
             s.platform().audio.setLength("Duck", 25);
             tapOrFail(s, "AnaimalframDuck");
             s.tick(20);
         }},
        {"CardsMidGame",
         [](Session& s) {
             // Turns up a matching pair, waits for the game to deal with it, then turns one card
             // of another letter, so the screen shows a pair found and a turn half done.
             toCards(s, 1);
             const std::string letters = lettersOf(1);
             turnUp(s, letters[0], 1);
             turnUp(s, letters[0], 2);
             s.tick(20);
             turnUp(s, letters[1], 1);
         }},
        {"CardsNoPair",
         [](Session& s) {
             // Two different letters make the mismatch. The short wait stops while the game's
             // answer is showing.
             toCards(s, 1);
             const std::string letters = lettersOf(1);
             turnUp(s, letters[0], 1);
             turnUp(s, letters[1], 1);
             s.tick(4);
         }},
        {"CardsWon",
         [](Session& s) {
             // Pairs are turned letter by letter, with a wait after each before the next card is
             // touched; the last ticks bring on the win screen.
             toCards(s, 1);
             for (char l : lettersOf(1)) {
                 turnUp(s, l, 1);
                 turnUp(s, l, 2);
                 s.tick(20);
             }
             s.tick(10);
         }},
    };
}

} // namespace

// Built on the first call and kept until the program ends, so references to the list and its
// screens stay valid.
const std::vector<Screen>& all() {
    static const std::vector<Screen> screens = makeScreens();
    return screens;
}

// If a step throws, the session is destroyed on the way out and the caller gets the exception.
std::unique_ptr<Session> at(const Screen& screen) {
    auto session = std::make_unique<Session>(appLibrary(), appRootType());
    session->start();
    screen.reach(*session);
    return session;
}

} // namespace qv::screens
