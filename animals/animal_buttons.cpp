#include "animals/animal_buttons.h"

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "assets/drawings/animals_screens.h"
#include "engine/clip.h"

#include <string>

namespace qv::animals {

namespace {

// Opens the animal's section: no click and no count, the call frame asks for the call.
Handler openSection(std::string label) {
    return [label = std::move(label)](Clip& tapped) { activityOf(tapped).gotoAndPlay(label); };
}

void defineMember(Library& library, const AnimalSection& s) {
    const std::string handler(s.handler);
    Action bindTap = [handler, open = openSection(std::string(s.label))](Clip& button) {
        button.stop();
        button.child(kAnimalTapClip).bind(handler, open);
    };
    library.define(std::string(s.buttonClass), 1)
        .drawingAll(assets::animalCard(s.animal))
        .place({std::string(kAnimalTapType), std::string(kAnimalTapClip), 1, 1, 0, 0, 0})
        .action(1, std::move(bindTap));
}

} // namespace

void defineAnimalButtons(Library& library) {
    library.define(std::string(kAnimalTapType), 1).drawingAll(assets::animalCardRim());
    for (const AnimalSection& s : kSections)
        if (hasButton(s)) defineMember(library, s);
}

} // namespace qv::animals
