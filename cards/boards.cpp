/*
 * Turns each row of the board table into a clip type carrying its cards, counters, feedback, win
 * watcher and play-again button. The chooser then gives each board type a frame of its own, so its
 * current frame decides which board is shown. The instance names set here are the ones the card
 * clips look up on their parent board, so both must keep using the same name helpers.
 */
#include "cards/boards.h"

#include "cards/drawings/screens.h"
#include "cards/card_table.h"
#include "cards/counters.h"
#include "cards/feedback.h"
#include "cards/frames.h"
#include "cards/layout.h"
#include "cards/win_watch.h"
#include "shell/random_pick.h"

#include <string>

namespace qv::cards {

namespace {

void placeCards(ClipType& t, const Board& board) {
    for (int place = 0; place < kBoardPlaces; ++place) {
        const char letter = board.places[static_cast<std::size_t>(place)];
        const CardLetter* row = cardLetter(letter);  // never null: the table is checked where it stands
        const Point at = placePosition(place);
        // On the board ABCDEFCADFBE, place 0 becomes cardMovie_A1 and place 7, the second A,
        // cardMovie_A2.
        t.place({.type = std::string(row->cardClass), .name = slotName(letter, slotAt(board, place)), .first = 1,
                 .last = kBoardFrames, .x = at.x, .y = at.y});
    }
}

void defineBoard(Library& library, const Board& board) {
    ClipType& t = library.define(std::string(board.type), kBoardFrames);
    placeCards(t, board);
    placeCounters(t);
    auto onAllFrames = [&t](const char* type, std::string_view name, Point at = {}) {
        t.place({.type = type, .name = std::string(name), .first = 1, .last = kBoardFrames, .x = at.x, .y = at.y});
    };
    onAllFrames(kFeedbackType, kFeedback, kFeedbackAt);
    onAllFrames(kWatcherType, kWinWatcher);
    onAllFrames(kPlayAgainType, kPlayAgain, kPlayAgainAt);

    // The play-again button must be placed from frame 1, since this action already looks it up
    // there.
    t.action(1, [](Clip& c) {
         c.play();
         c.child(kPlayAgain).setVisible(false);
         hideCounters(c);
     }).action(kBoardFrames, [](Clip& c) { c.stop(); });
}

} // namespace

void defineBoards(Library& library) {
    for (const Board& board : kBoards) defineBoard(library, board);
}

void defineChooser(Library& library) {
    ClipType& chooser = shell::definePickClip(library, kChooserType, kChooserFrames);
    chooser.drawingAll(art::cardTable());
    // Frames count from 1 and the table from 0, so frame 3 shows kBoards[2]; kChooserFrames must
    // not exceed the table's size.
    for (int k = 1; k <= kChooserFrames; ++k) {
        chooser.place({.type = std::string(kBoards[static_cast<std::size_t>(k - 1)].type),
                       .name = std::string(kBoardInstance), .first = k, .last = k});
    }
    chooser.place({.type = kMainMenuButton, .name = "mymenu_btn", .first = 1, .last = kChooserFrames,
                   .x = kMainMenuAt.x, .y = kMainMenuAt.y});
}

} // namespace qv::cards
