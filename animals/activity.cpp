#include "animals/activity.h"

#include "animals/animal_table.h"
#include "animals/calling.h"
#include "animals/layout.h"
#include "animals/screen_buttons.h"
#include "animals/drawings/screens.h"
#include "assets/drawing_kit/shapes.h"
#include "shell/player_info.h"
#include "sound/requests.h"

#include <string>

namespace qv::animals {

namespace {

void countVisit(Clip& activity) { shell::raiseHolderField(activity, holder::kAnimalCount); }

void showPage(Clip& activity) {
    activity.stop();
    sound::stopAllSounds(activity);
}

// The call frame asks for the call and steps on to the shown frame, where the clip rests.
Action askForCall(std::string soundLabel) {
    return [soundLabel = std::move(soundLabel)](Clip& activity) {
        sound::askBank(activity, sound::kAnimalCallBank, soundLabel);
        activity.nextFrame();
    };
}

std::string_view returnButtonClass(Return back) {
    switch (back) {
    case Return::Page1First: return "Animals_SubMenuMovie1_1096";
    case Return::Page1Second: return "Animals_SubMenuMovie2_1097";
    case Return::Page2: break;
    }
    return "Animals_SubMenuMovie3_1098";
}

Placement at(std::string_view type, std::string name, int frame, Point p) {
    return {std::string(type), std::move(name), frame, frame, p.x, p.y, 0};
}

void placePages(ClipType& t) {
    t.place(at(kMainMenuButton, "mymenu_btn", kPage1Frame, kMainMenuAt));
    t.place(at(kForwardArrow, "", kPage1Frame, kForwardArrowAt));
    t.place(at(kBackArrow, "", kPage2Frame, kBackArrowAt));
    int slot[3] = {0, 0, 0};
    for (const AnimalSection& s : kSections) {
        if (!hasButton(s)) continue;
        t.place(at(s.buttonClass, "", pageFrame(s.page), cardPosition(slot[s.page]++)));
    }
}

std::string sectionCardType(const AnimalSection& s) { return "AnimalsSectionCard_" + std::string(s.animal); }

// The big card is what speaks in a section, so it, not the replay speaker, lights with the call: one
// thing lit on the screen. It takes no taps.
void defineSectionCard(Library& library, const AnimalSection& s, const sound::Voices& voices) {
    library.define(sectionCardType(s), 1)
        .drawingAll([animal = s.animal] { return art::animalSectionCard(animal); })
        .litWhen(calling(voices, s.soundLabel), [animal = s.animal] { return art::lit(art::animalSectionCard(animal)); });
}

void placeSections(ClipType& t) {
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k) {
        const AnimalSection& s = kSections[k];
        // On all three frames, so the card a replay lights again is the one shown.
        t.place({sectionCardType(s), "", callFrame(k), thirdFrame(k), kSectionCardAt.x, kSectionCardAt.y, 0});
        t.place(at(kReplay, "", shownFrame(k), kReplayAt));
        t.place(at(returnButtonClass(s.back), "", shownFrame(k), kReturnToPageAt));
    }
}

} // namespace

Clip& activityOf(const Clip& anyClip) { return anyClip.root().child(kActivityInstance); }

void defineActivity(Library& library, const sound::Voices& voices) {
    for (const AnimalSection& s : kSections) defineSectionCard(library, s, voices);
    ClipType& t = library.define(std::string(kActivityType), kActivityFrames);
    t.drawingSpan(1, kPage1Frame - 1, art::animalsIntro())
        .drawing(kPage1Frame, art::animalsPage(1))
        .drawing(kPage2Frame, art::animalsPage(2))
        .drawing(kLastFrame, art::animalsPage(0))
        .drawingAll(art::animalsSection());
    t.action(1, countVisit).action(kPage1Frame, showPage).action(kPage2Frame, showPage);
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k) {
        const AnimalSection& s = kSections[k];
        if (!s.label.empty()) t.label(callFrame(k), std::string(s.label));
        t.action(callFrame(k), askForCall(std::string(s.soundLabel)))
            .action(thirdFrame(k), [](Clip& activity) { activity.stop(); });
    }
    t.action(kLastFrame, showPage);  // never reached; it rests silent like a page
    placePages(t);
    placeSections(t);
}

} // namespace qv::animals
