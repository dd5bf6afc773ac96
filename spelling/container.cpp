#include "spelling/container.h"

#include "spelling/drawings/menu.h"
#include "engine/clip.h"
#include "shell/main_menu_family.h"
#include "spelling/background.h"
#include "spelling/controls.h"
#include "spelling/layout.h"
#include "spelling/level_choice.h"
#include "spelling/level_table.h"
#include "spelling/names.h"
#include "spelling/pause.h"
#include "spelling/review_table.h"
#include "sound/requests.h"

#include <string>

namespace qv::spelling {

namespace {

constexpr const char* kSpellingHomeMember = "SpellingMenu_MainMenuMov_108";

void playOn(Clip& c) { c.play(); }
void rest(Clip& c) { c.stop(); }

// Every showing of the menu silences whatever the level or the review left sounding.
void showMenu(Clip& spelling) {
    spelling.stop();
    sound::stopAllSounds(spelling);
}

Placement on(std::string_view type, std::string_view name, int first, int last, Point at = {}, int depth = 0) {
    return {std::string(type), std::string(name), first, last, at.x, at.y, depth};
}

} // namespace

void defineContainer(Library& library) {
    // The spelling menu's way back to the main menu: the shell's button family member for it.
    if (!library.has(kSpellingHomeMember))
        shell::defineMainMenuMember(library, *shell::mainMenuMember(kSpellingHomeMember));

    ClipType& t = library.define(kSpellingType, kSpellingFrames);
    t.label(1, std::string(kMenuLabel))
        .action(kMenuFrame, showMenu)
        .drawingSpan(1, kMenuFrame, art::spellingMenuBackground());
    for (const LevelMember& m : kLevels) {
        const int first = levelFirstFrame(m.level);
        t.label(first, levelLabel(m.level)).action(first, playOn).action(levelRestFrame(m.level), rest);
    }
    for (const ReviewMember& r : kReviews) {
        const int segment = reviewSegment(r.page);
        t.label(segmentFirst(segment), std::string(r.label))
            .action(segmentFirst(segment), playOn)
            .action(segmentLast(segment), rest);
    }

    // Behind everything on the levels: the random background.
    t.place(on(kBackgroundHolderType, kBackgroundHolderName, kFirstLevelFrame, kLastLevelFrame));
    // Each level segment holds its own board under one name, so a step to the next level brings a new one.
    for (const LevelMember& m : kLevels)
        t.place(on(m.boardClass, kBoardName, levelFirstFrame(m.level), levelRestFrame(m.level), {}, 1));
    for (const ReviewMember& r : kReviews) {
        const int segment = reviewSegment(r.page);
        t.place(on(r.clipClass, "", segmentFirst(segment), segmentLast(segment), {}, 1));
    }
    t.place(on(kLevelChoiceType, "", kMenuFrame, kMenuFrame, {}, 1));
    t.place(on(kSpellingHomeMember, kMainMenuButtonName, kMenuFrame, kMenuFrame, kMainMenuAt, 2));
    // Shared by every level: one instance each from the menu until the spelling clip goes back to it.
    t.place(on(kSayWordType, kSayWordName, kFirstLevelFrame, kLastLevelFrame, kSayWordAt, 2));
    t.place(on(kMenuButtonType, kMenuButtonName, kFirstLevelFrame, kSpellingFrames, kMenuButtonAt, 2));
    t.place(on(kContinueType, kContinueName, kFirstLevelFrame, kLastLevelFrame, kContinueAt, 3));
    t.place(on(kMenuGuardType, kGuardName, 1, kMenuFrame));
    t.place(on(kLevelGuardType, kGuardName, kFirstLevelFrame, kLastLevelFrame));
}

} // namespace qv::spelling
