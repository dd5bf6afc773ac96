/*
 * Builds the root timeline and the title clip that steers it. The opening plays through to
 * endOpening(), which asks for the saved records and steps onto the menu, where the root stops. A
 * tap on a title button plays the root from a section's label to that section's stop frame, where
 * its count may rise. The holder, effects player and guard span all root frames, so code in any
 * section can reach them.
 */
#include "shell/root_clip.h"

#include "shell/drawings/screens.h"
#include "shell/advert_area.h"
#include "shell/life_cycle_guard.h"
#include "shell/player_info.h"
#include "shell/quit_button.h"
#include "shell/shell_library.h"
#include "sound/requests.h"
#include "sound/sound_library.h"

#include <string>

namespace qv::shell {

namespace {

// The end of the opening: stop, silence, load the saved records, and step onto the main menu.
void endOpening(Clip& root) {
    root.stop();
    sound::stopAllSounds(root);
    // This also moves the controller to its load frame; until then saveBeforeQuit() refuses to
    // write, as the fields still hold their first values.
    root.child(holder::kHolderName).child(kSaveControllerName).gotoAndStop(kLoadLabel);
    // A single step, so the menu's frame must directly follow the opening's last one.
    root.nextFrame();
}

void defineSectionFrames(ClipType& root, const RootSection& s) {
    root.label(s.first, std::string(s.label)).action(s.first, [](Clip& c) { c.play(); });
    if (!s.restartsPick.empty()) {
        // Three frames into the section the pick starts over from its frame 1; a section beginning
        // at frame 40 would do this at 43. The name is copied into the handler.
        root.action(s.first + 3, [pick = std::string(s.restartsPick)](Clip& c) { c.child(pick).gotoAndPlay(1); });
    }
    root.action(stopFrame(s), [field = std::string(s.raises)](Clip& c) {
        c.stop();
        // The count rises only once the section has reached its stop frame, and an empty name
        // means no count. A "3" becomes "4" in the holder's text only; the record follows at the
        // next save.
        if (!field.empty()) raiseHolderField(c, field);
    });
    root.drawingSpan(s.first, stopFrame(s), art::sectionBackground(s.icon));
    root.place({.type = std::string(s.clipType), .name = std::string(s.instance), .first = s.first,
                .last = stopFrame(s)});
}

} // namespace

void defineTitle(Library& library) {
    ClipType& title = library.define(kTitleType, 5);
    for (int f = 1; f <= 5; ++f) title.drawing(f, [f] { return art::titleFrame(f); });
    for (const TitleButton& b : kTitleButtons) {
        library.define(std::string(b.className), 1).drawingAll(art::titleButton(b.icon));
        title.place({.type = std::string(b.className), .name = std::string(b.instance), .first = 1, .last = 5,
                     .x = b.x, .y = b.y});
    }
    // Frames 1 to 4 are the entrance; the buttons take taps from frame 5 on.
    title.action(5, [](Clip& c) {
        c.stop();
        for (const TitleButton& b : kTitleButtons) {
            c.child(b.instance).bind(std::string(b.handler), [section = std::string(b.section)](Clip& button) {
                // The section name must be a label of the root. It has to play on from there,
                // since the section's later frames do the work.
                button.root().gotoAndPlay(section);
            });
        }
    });
}

void defineRoot(Library& library) {
    ClipType& root = library.define(kRootType, kRootFrames);

    // These stand on every frame and keep their state for the whole run, across a restart too.
    root.place({.type = kHolderType, .name = std::string(holder::kHolderName), .first = 1, .last = kRootFrames})
        .place({.type = sound::kEffectsPlayerType, .name = std::string(sound::kEffectsPlayer), .first = 1, .last = kRootFrames})
        .place({.type = kRootGuardType, .name = std::string(kGuardName), .first = 1, .last = kRootFrames});

    // The opening.
    for (int f = 1; f <= kOpeningLastFrame; ++f) root.drawing(f, [f] { return art::openingFrame(f); });
    root.action(1, [](Clip& c) { c.play(); })
        .action(7, [](Clip& c) { c.play(); })
        .action(kOpeningStopAllFrame, sound::stopAllSounds)
        .action(kOpeningLastFrame, endOpening);

    // The main menu.
    root.label(kMainMenuFrame, std::string(kMainMenuLabel))
        .action(kMainMenuFrame, [](Clip& c) { c.stop(); })
        .drawing(kMainMenuFrame, art::mainMenuBackground())
        .place({.type = kTitleType, .name = "", .first = kMainMenuFrame, .last = kMainMenuFrame})
        .place({.type = kQuitButtonType, .name = "", .first = kMainMenuFrame, .last = kMainMenuFrame, .x = 16, .y = 398})
        .place({.type = kAdvertAreaType, .name = "myAds", .first = kMainMenuFrame, .last = kMainMenuFrame});

    // Each row of the table gets its own label, actions, background and clip, so a new section
    // needs a row whose frames are free.
    for (const RootSection& s : kRootSections) defineSectionFrames(root, s);
}

} // namespace qv::shell
