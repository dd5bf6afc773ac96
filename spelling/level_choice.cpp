/*
 * Defines the level choice, one long clip whose page frames rest and whose slide frames move from
 * page to page. Frame 1 reads ZoneSelect and jumps to a page frame; that frame stops, sets the two
 * arrows and brings in its page's tiles and review gate, which compare levelStage with their own
 * levels or threshold. An arrow tap moves this clip on, while a tap on an open tile or the gate
 * jumps to a label outside it. The holder's text fields are only read here, never written.
 */
#include "spelling/level_choice.h"

#include "spelling/drawings/menu.h"
#include "engine/clip.h"
#include "engine/number_text.h"
#include "shell/player_info.h"
#include "spelling/layout.h"
#include "spelling/level_table.h"
#include "spelling/names.h"
#include "sound/requests.h"

#include <string>

namespace qv::spelling {

using sound::click;

namespace {

constexpr const char* kTileRimType = "SpellingLevelTileRim";
constexpr const char* kRightArrowType = "SpellingLevelChoiceRightArrow";
constexpr const char* kLeftArrowType = "SpellingLevelChoiceLeftArrow";
constexpr const char* kGateFaceType = "SpellingReviewGateFace";
constexpr const char* kCubesType = "SpellingLevelChoiceCubes";
constexpr const char* kPencilType = "SpellingLevelChoicePencil";

// Level buttons 2 to 57 rest locked on frame 5 and open on frame 6, where they bind.
constexpr int kLockedRest = 5;
constexpr int kOpenRest = 6;
constexpr int kLevelButtonFrames = 10;

const std::string& levelStage(const Clip& from) { return shell::holderField(from, holder::kLevelStage).text(); }

std::string levelButtonName(int level) { return "myLevel_" + std::to_string(level); }

void defineLevelButton(Library& library, const LevelMember& m) {
    const int level = m.level;
    Handler open = [level](Clip& button) {
        click(button);
        // Goes by way of the root because the handler is given the rim, which lies several clips
        // deep inside the level choice.
        button.root().child(kSpellingInstance).gotoAndPlay(levelLabel(level));
    };
    // The handler is bound to the rim inside the button, not to the button clip, and only when
    // this action runs; a locked tile gets no handler from here.
    Action bind = [handler = std::string(m.handler), open](Clip& c) { c.child(kLevelButtonName).bind(handler, open); };
    ClipType& t = library.define(std::string(m.buttonClass), kLevelButtonFrames);
    t.place({.type = kTileRimType, .name = std::string(kLevelButtonName), .first = 1, .last = kLevelButtonFrames});
    // Level 1 has no locked look: its first five frames already show the open tile, so it can rest
    // on frame 5 like the locked ones.
    t.drawingSpan(1, kLockedRest, [level] { return art::levelTile(level, level == 1); })
        .drawingSpan(kOpenRest, kLevelButtonFrames, [level] { return art::levelTile(level, true); })
        .action(kLockedRest, [](Clip& c) { c.stop(); })
        .action(kLevelButtonFrames, [](Clip& c) { c.stop(); });
    if (level == 1) {
        // Always open: bound from the start, resting open on frame 5.
        t.action(1, [bind](Clip& c) {
            bind(c);
            c.play();
        });
    } else {
        t.action(kOpenRest, bind);
    }
}

// Opens each level of the page that `levelStage` has reached, then plays its entrance to frame 5.
void defineZonePage(Library& library, const PageMember& p) {
    const LevelPage& page = levelPage(p.page);
    const int levels = page.lastLevel - page.firstLevel + 1;
    ClipType& t = library.define(std::string(p.zoneClass), 5);
    for (int level = page.firstLevel; level <= page.lastLevel; ++level) {
        // Slots count from 0, and the number of levels on the page decides the row length: 15
        // levels give rows of five, 16 or more give rows of seven.
        const Point at = art::tilePosition(level - page.firstLevel, levels);
        t.place({.type = std::string(levelMember(level).buttonClass), .name = levelButtonName(level), .first = 1,
                 .last = 5, .x = at.x, .y = at.y});
    }
    t.action(1,
             [first = page.firstLevel, last = page.lastLevel](Clip& zone) {
                 zone.stop();
                 const std::string stage = levelStage(zone);
                 // Starts at 2 because level 1 is open from its own frame 1. With a stage of 9,
                 // levels 2 to 9 jump to frame 6 and level 10 onwards stay locked.
                 for (int level = std::max(first, 2); level <= last; ++level)
                     if (numtext::atLeast(stage, level)) zone.child(levelButtonName(level)).gotoAndStop(kOpenRest);
                 zone.nextFrame();
             })
        .action(2, [](Clip& zone) { zone.play(); })
        .action(5, [](Clip& zone) { zone.stop(); });
}

// A gate shows itself when `levelStage` has reached its page's upper threshold; the page frame shows
// it from the lower one.
void defineGate(Library& library, const PageMember& p) {
    Handler open = [label = std::string(p.reviewLabel)](Clip& button) {
        click(button);
        // Three steps up: from the face to the gate, to the level choice, to the clip that holds
        // the review label.
        button.parent().parent().parent().gotoAndPlay(label);
    };
    library.define(std::string(p.gateClass), 1)
        .place({.type = kGateFaceType, .name = "newGame"})
        .action(1, [upper = p.upperThreshold, handler = std::string(p.gateHandler), open](Clip& gate) {
            gate.stop();
            gate.setVisible(false);
            if (numtext::atLeast(levelStage(gate), upper)) gate.setVisible(true);
            // Bound whether or not the gate is visible, because the page frame may show it without
            // binding anything. For a stage between the two thresholds, that showing has to come
            // after the hiding above.
            gate.child("newGame").bind(handler, open);
        });
}

// Gives an arrow exactly the handler of this page frame, or none; an arrow without one is not shown.
void setArrow(Clip& arrow, const ArrowMove& move) {
    // The same two arrow clips serve every page, so the handler of the page before must go before
    // a new one is bound.
    arrow.unbindAll();
    arrow.setVisible(!move.handler.empty());
    if (move.handler.empty()) return;
    arrow.bind(std::string(move.handler), [move](Clip& a) {
        click(a);
        Clip& choice = a.parent();
        // A label wins over a frame number; with neither, the clip plays on from the page frame
        // where it rests.
        if (!move.label.empty()) {
            choice.gotoAndPlay(move.label);
        } else if (move.frame > 0) {
            choice.gotoAndPlay(move.frame);
        } else {
            choice.play();
        }
    });
}

void hideArrows(Clip& choice) {
    choice.child(kRightArrowName).setVisible(false);
    choice.child(kLeftArrowName).setVisible(false);
}

Action pageFrameAction(const PageFrame& f) {
    // Needs kPageMembers in page order from page 1, since the page number gives the index.
    const PageMember& p = kPageMembers[static_cast<std::size_t>(f.page - 1)];
    return [f, lower = p.lowerThreshold](Clip& choice) {
        choice.stop();
        if (numtext::atLeast(levelStage(choice), lower)) choice.child(kGateName).setVisible(true);
        setArrow(choice.child(kRightArrowName), f.right);
        setArrow(choice.child(kLeftArrowName), f.left);
    };
}

// Chooses the first page by `ZoneSelect`. A value that names no page opens page 1: resting here would
// leave no level and no arrow to tap, and only finishing a level rewrites the value.
void entryAction(Clip& choice) {
    choice.stop();
    hideArrows(choice);
    const std::string& zone = shell::holderField(choice, holder::kZoneSelect).text();
    int page = 1;
    for (const LevelPage& p : kPages)
        if (numtext::equals(zone, p.page)) page = p.page;
    // The action of the page frame then shows again whichever of the hidden arrows has a move on
    // that page.
    choice.gotoAndStop(entryFrame(page));
}

int pageLevels(int page) { return levelPage(page).lastLevel - levelPage(page).firstLevel + 1; }

void defineChoice(Library& library) {
    ClipType& t = library.define(kLevelChoiceType, kLevelChoiceFrames);
    t.action(1, entryAction);
    for (const PageFrame& f : kPageFrames) {
        const LevelPage& page = levelPage(f.page);
        const PageMember& p = kPageMembers[static_cast<std::size_t>(f.page - 1)];
        t.action(f.frame, pageFrameAction(f))
            .drawing(f.frame, [n = f.page, first = page.firstLevel, last = page.lastLevel] {
                return art::levelChoicePage(n, first, last);
            });
        // Each page frame holds its page's own zone page and gate.
        t.place({.type = std::string(p.zoneClass), .name = "", .first = f.frame, .last = f.frame});
        t.place({.type = std::string(p.gateClass), .name = std::string(kGateName), .first = f.frame, .last = f.frame,
                 .x = kGateAt.x, .y = kGateAt.y});
    }
    for (const Slide& s : kSlides) {
        if (!s.label.empty()) t.label(s.first, std::string(s.label));
        // The arrows stay out of sight while the pages move.
        t.action(s.first, [](Clip& choice) {
            hideArrows(choice);
            // No slide action stops the clip; it plays on until a page frame's action stops it and
            // sets the arrows again.
            choice.play();
        });
        const bool forward = s.toPage > s.fromPage;
        // The two pages may hold different numbers of levels, and so rows of different length;
        // each is drawn with its own count.
        const int from = pageLevels(s.fromPage), to = pageLevels(s.toPage);
        for (int i = 0; i < kSlideFrames; ++i)
            t.drawing(s.first + i, [=] { return art::levelChoiceSlide(from, to, forward, i + 1); });
    }
    t.place({.type = kCubesType, .name = "myLevels", .first = 1, .last = kLevelChoiceFrames});
    t.place({.type = kPencilType, .name = "myLevels1", .first = 1, .last = kLevelChoiceFrames});
    // The arrows span the whole clip, so the entry, page and slide actions can all find them by
    // name; a slide hides them without removing them.
    t.place({.type = kLeftArrowType, .name = std::string(kLeftArrowName), .first = 1, .last = kLevelChoiceFrames,
             .x = kLeftArrowAt.x, .y = kLeftArrowAt.y, .depth = 1});
    t.place({.type = kRightArrowType, .name = std::string(kRightArrowName), .first = 1, .last = kLevelChoiceFrames,
             .x = kRightArrowAt.x, .y = kRightArrowAt.y, .depth = 1});
}

} // namespace

void defineLevelChoice(Library& library) {
    library.define(kTileRimType, 1).drawingAll(art::levelTileRim());
    library.define(kRightArrowType, 1).drawingAll(art::pageArrow(true));
    library.define(kLeftArrowType, 1).drawingAll(art::pageArrow(false));
    library.define(kGateFaceType, 1).drawingAll(art::reviewGate());
    library.define(kCubesType, 1).drawingAll(art::menuCubes());
    library.define(kPencilType, 1).drawingAll(art::menuPencil());
    for (const LevelMember& m : kLevels) defineLevelButton(library, m);
    for (const PageMember& p : kPageMembers) {
        // defineChoice places both of these by the class names in the same table rows, so a name
        // changed there holds for both.
        defineZonePage(library, p);
        defineGate(library, p);
    }
    defineChoice(library);
}

} // namespace qv::spelling
