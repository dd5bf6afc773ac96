#include "animals/animal_buttons.h"

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/drawings/screens.h"
#include "engine/clip.h"
#include "shell/screen_button.h"

#include <string>

namespace qv::animals {

namespace {

// Opens the animal's section: no click and no count, the call frame asks for the call.
Handler openSection(std::string label) {
    return [label = std::move(label)](Clip& tapped) { activityOf(tapped).gotoAndPlay(label); };
}

// The card is drawn on the button itself; its tap area is the rim it holds.
void defineMember(Library& library, const AnimalSection& s) {
    shell::defineScreenButton(library, {.className = s.buttonClass,
                                        .faceType = kAnimalTapType,
                                        .face = art::animalCardRim(),
                                        .inner = kAnimalTapClip,
                                        .handler = s.handler,
                                        .onTap = openSection(std::string(s.label))})
        .drawingAll(art::animalCard(s.animal));
}

} // namespace

void defineAnimalButtons(Library& library) {
    for (const AnimalSection& s : kSections)
        if (hasButton(s)) defineMember(library, s);
}

} // namespace qv::animals
