#include "animals/animal_buttons.h"

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/drawings/screens.h"
#include "assets/drawing_kit/shapes.h"
#include "engine/clip.h"
#include "shell/screen_button.h"
#include "sound/requests.h"

#include <string>

namespace qv::animals {

namespace {

// Opens the animal's section: no click and no count, the call frame asks for the call.
Handler openSection(std::string label) {
    return [label = std::move(label)](Clip& tapped) { activityOf(tapped).gotoAndPlay(label); };
}

// The whole card is the inner button's face, so a held tile darkens whole; each animal has a face
// of its own. The tap area is the card's rim, which holds the card.
void defineMember(Library& library, const AnimalSection& s) {
    const std::string face = std::string(kAnimalTapType) + "_" + std::string(s.animal);
    Drawing card = art::animalCard(s.animal);
    art::append(card, art::animalCardRim());
    // Lit while the call bank stands on the animal's call.
    const auto calling = [label = s.soundLabel](const Clip& tile) {
        return sound::bankSays(tile, sound::kAnimalCallBank, label);
    };
    shell::defineScreenButton(library, {.className = s.buttonClass,
                                        .faceType = face,
                                        .face = card,
                                        .inner = kAnimalTapClip,
                                        .handler = s.handler,
                                        .onTap = openSection(std::string(s.label)),
                                        .litWhen = calling,
                                        .litFace = [card] { return art::lit(card); }});
}

} // namespace

void defineAnimalButtons(Library& library) {
    for (const AnimalSection& s : kSections)
        if (hasButton(s)) defineMember(library, s);
}

} // namespace qv::animals
