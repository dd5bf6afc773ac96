/*
 * Defines a simple clip type for each activity in the table that the library lacks: a still
 * screen, a balloon clip that can return to the main menu, or a card chooser. Each one then gets
 * its main-menu member.
 */
#include "shell/stand_ins.h"

#include "assets/drawings/shell_screens.h"
#include "shell/main_menu_family.h"
#include "shell/random_pick.h"

#include <string>

namespace qv::shell {

namespace {

constexpr double kMemberX = 715;
constexpr double kMemberY = 402;

ClipType& defineScreen(Library& library, const StandIn& s) {
    return library.define(std::string(s.clipType), 1)
        .drawingAll(art::standInScreen(s.icon, s.title))
        .action(1, [](Clip& c) { c.stop(); });
}

// Frames 6 and 7 close the game: each stops it; 6 steps on to 7, which sends the root to the main menu.
ClipType& defineBalloonGame(Library& library, const StandIn& s) {
    // Frame 1 stops the clip, so 6 and 7 run only when it is sent there.
    return library.define(std::string(s.clipType), 7)
        .drawingAll(art::standInScreen(s.icon, s.title))
        .action(1, [](Clip& c) { c.stop(); })
        .action(6,
                [](Clip& c) {
                    c.stop();
                    c.nextFrame();
                })
        .action(7, [](Clip& c) {
            c.stop();
            c.parent().gotoAndStop("MainMenuGame");
        });
}

ClipType& defineCardChooser(Library& library, const StandIn& s) {
    ClipType& chooser = definePickClip(library, std::string(s.clipType), kCardBoards);
    chooser.drawingAll(art::standInBackdrop(s.icon, s.title));
    for (int k = 1; k <= kCardBoards; ++k) {
        const std::string board = "CardBoardStandIn_" + std::to_string(k);
        // Frame 1 gets board A, frame 2 board B: for k = 2, 'A' + 2 - 1 is 'B'.
        library.define(board, 1).drawingAll(art::standInCardBoard(static_cast<char>('A' + k - 1)));
        // The boards share one instance name, each on its own frame, so "playCards" finds the
        // board of the frame shown.
        chooser.place({.type = board, .name = "playCards", .first = k, .last = k});
    }
    return chooser;
}

} // namespace

void defineStandIns(Library& library) {
    for (const StandIn& s : kStandIns) {
        // A type defined earlier wins and is left untouched, without a member added here.
        if (library.has(s.clipType)) continue;
        ClipType& type = s.kind == StandInKind::BalloonGame   ? defineBalloonGame(library, s)
                         : s.kind == StandInKind::CardChooser ? defineCardChooser(library, s)
                                                              : defineScreen(library, s);
        // The lookup is dereferenced unchecked, so each row's member must be one the main-menu
        // family knows.
        if (!library.has(s.member)) defineMainMenuMember(library, *mainMenuMember(s.member));
        type.place({.type = std::string(s.member), .name = std::string(s.memberInstance), .first = 1,
                    .last = type.frameCount(), .x = kMemberX, .y = kMemberY});
    }
}

} // namespace qv::shell
