/*
 * Ends a board once its found-pairs counter reaches the full count. The watcher waits on frame 1,
 * comparing the counter on each frame event, then plays through 6 to 9 with the win screen up and
 * brings in the play-again button. A tap on that button re-arms the watcher through frame 10, asks
 * for a save and restarts the root.
 */
#include "cards/win_watch.h"

#include "cards/drawings/screens.h"
#include "cards/card_table.h"
#include "cards/frames.h"
#include "engine/number_text.h"
#include "shell/player_info.h"
#include "sound/requests.h"

#include <string>

namespace qv::cards {

namespace {

// Only the count that a board's six pairs reach ends the watch.
void checkFoundPairs(Clip& watcher) {
    // The test is for equality, so a count that stepped past kPairsPerBoard would not end the
    // watch.
    if (numtext::equals(watcher.parent().child(kFoundPairsCounter).text(), kPairsPerBoard))
        watcher.gotoAndPlay(kWatcherWon);
}

void watch(Clip& watcher) {
    // Without this stop the watcher would play on to frame 6 and show the win screen with pairs
    // still to find.
    watcher.stop();
    watcher.setVisible(true);
    watcher.listen(Listen::EnterFrame, std::string(kWatchHandler), checkFoundPairs);
}

void unwatch(Clip& watcher) { watcher.unlisten(Listen::EnterFrame, kWatchHandler); }

Clip& playAgainOf(const Clip& watcher) { return watcher.parent().child(kPlayAgain); }

// The tap: re-arm the watcher, save (so the visit counted on entry is kept), restart from the opening.
void playAgain(Clip& button) {
    Clip& root = button.root();
    // From the tapped face, one parent up is the play-again clip and two up is the board that
    // holds the watcher. Frame 10 drops the listener and sends the watcher back to 1.
    button.parent().parent().child(kWinWatcher).gotoAndStop(kWatcherRearm);
    root.child(holder::kHolderName).child(shell::kSaveControllerName).gotoAndStop(shell::kSaveRequestLabel);
    // Comes last, after the save request, because it moves the root away from the game.
    root.gotoAndPlay(1);
}

void defineWatcher(Library& library) {
    ClipType& t = library.define(kWatcherType, kWatcherFrames);
    t.drawingSpan(kWatcherWon, kWatcherRests, art::winScreen());
    t.action(1, watch)
        .action(kWatcherWon,
                [](Clip& c) {
                    c.play();
                    // The counter still holds the full count, so a listener left on would send the
                    // watcher back to frame 6 on every frame event and it would never reach its
                    // rest.
                    unwatch(c);
                })
        .action(kWatcherShowsButton,
                [](Clip& c) {
                    c.play();
                    Clip& button = playAgainOf(c);
                    button.setVisible(true);
                    button.gotoAndPlay(kPlayAgainShown);
                })
        .action(kWatcherRests,
                [](Clip& c) {
                    c.stop();
                    Clip& button = playAgainOf(c);
                    button.setVisible(true);
                    button.gotoAndStop(kPlayAgainShown);
                })
        .action(kWatcherRearm, [](Clip& c) {
            c.stop();
            unwatch(c);
            c.gotoAndPlay(1);
        });
}

void definePlayAgain(Library& library) {
    library.define(kPlayAgainFaceType, 1).drawingAll(art::playAgainButton());
    // The face stands on all six frames, so resting on 5 does not by itself hide it; the watcher's
    // setVisible(true) brings it into view. The winning sound and the tap handler wait for frame
    // 6, which the stop on 5 keeps from being reached before the watcher jumps there.
    library.define(kPlayAgainType, kPlayAgainFrames)
        .place({.type = kPlayAgainFaceType, .name = "selectBtn", .first = 1, .last = kPlayAgainFrames})
        .action(kPlayAgainRest, [](Clip& c) { c.stop(); })
        .action(kPlayAgainShown, [](Clip& c) {
            c.stop();
            sound::askBank(c, sound::kCardBank, sound::kCardsWon);
            c.child("selectBtn").bind(std::string(kReplayHandler), playAgain);
        });
}

} // namespace

void defineWinWatch(Library& library) {
    defineWatcher(library);
    definePlayAgain(library);
}

} // namespace qv::cards
