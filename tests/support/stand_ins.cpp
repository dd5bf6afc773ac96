/*
 * Fills a library with simple placeholder clips for the entries of kStandIns whose types it does
 * not hold yet. defineStandIns picks a builder by the entry's kind, and each builder draws on the
 * shared backdrop of panel and title. Every placeholder then gets its main menu member on top, so
 * a test can leave it as it would leave the real screen. Types already in the library are left
 * alone, so real ones must be defined first.
 */
#include "tests/support/stand_ins.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"
#include "shell/drawings/screens.h"
#include "shell/main_menu_family.h"
#include "shell/random_pick.h"

#include <string>

namespace qv::test {

using namespace qv::shell;

namespace {

// The activity's name on a panel over its section background, with or without its picture.
Drawing backdrop(art::Icon activity, std::string_view name) {
    Drawing d = art::sectionBackground(activity);
    d.push_back(draw::roundRect({100, 30, 600, 400}, 30, art::kWhite, art::kInk, 3));
    d.push_back(draw::text({100, 44, 600, 60}, std::string(name), 44, art::kInk));
    return d;
}

Drawing screen(art::Icon activity, std::string_view name) {
    Drawing d = backdrop(activity, name);
    art::append(d, art::fitted(art::icon(activity), {275, 120, 250, 250}));
    return d;
}

// A face-up pair of one letter.
Drawing cardBoard(char letter) {
    Drawing d;
    for (int i = 0; i < 2; ++i) {
        // The two cards are 160 wide and start at x = 200 and 420, which leaves a gap of 60.
        const double x = 200 + i * 220;
        d.push_back(draw::roundRect({x, 120, 160, 220}, 16, art::kWhite, art::kBlue, 5));
        d.push_back(draw::text({x, 160, 160, 140}, std::string(1, letter), 110, art::kBlue));
    }
    return d;
}

constexpr double kMemberX = 715;
constexpr double kMemberY = 402;

ClipType& defineScreen(Library& library, const StandIn& s) {
    return library.define(std::string(s.clipType), 1)
        .drawingAll(screen(s.icon, s.title))
        .action(1, [](Clip& c) { c.stop(); });
}

// Frames 6 and 7 close the game: each stops it; 6 steps on to 7, which sends the root to the main menu.
ClipType& defineBalloonGame(Library& library, const StandIn& s) {
    return library.define(std::string(s.clipType), 7)
        .drawingAll(screen(s.icon, s.title))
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
    // One frame per board, and each board is placed only on its own frame: for k = 2 that is
    // CardBoardStandIn_2, showing a pair of B. All share the instance name "playCards", so a
    // lookup by that name finds the board of the current frame.
    ClipType& chooser = definePickClip(library, std::string(s.clipType), kCardBoards);
    chooser.drawingAll(backdrop(s.icon, s.title));
    for (int k = 1; k <= kCardBoards; ++k) {
        const std::string board = "CardBoardStandIn_" + std::to_string(k);
        library.define(board, 1).drawingAll(cardBoard(static_cast<char>('A' + k - 1)));
        chooser.place({.type = board, .name = "playCards", .first = k, .last = k});
    }
    return chooser;
}

} // namespace

void defineStandIns(Library& library) {
    for (const StandIn& s : kStandIns) {
        if (library.has(s.clipType)) continue;
        ClipType& type = s.kind == StandInKind::BalloonGame   ? defineBalloonGame(library, s)
                         : s.kind == StandInKind::CardChooser ? defineCardChooser(library, s)
                                                              : defineScreen(library, s);
        // Defined only if absent, since entries may share a member. The lookup's result is
        // dereferenced, so s.member must be a name that mainMenuMember knows.
        if (!library.has(s.member)) defineMainMenuMember(library, *mainMenuMember(s.member));
        // Placed from the first frame to the last, so it is also there on all seven frames of the
        // balloon game.
        type.place({.type = std::string(s.member), .name = std::string(s.memberInstance), .first = 1,
                    .last = type.frameCount(), .x = kMemberX, .y = kMemberY});
    }
}

} // namespace qv::test
