#include "animals/animal_buttons.h"

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/calling.h"
#include "animals/drawings/screens.h"
#include "assets/drawing_kit/shapes.h"
#include "engine/clip.h"
#include "shell/screen_button.h"

#include <string>

namespace qv::animals {

namespace {

// Opens the animal's section: no click and no count, the call frame asks for the call.
Handler openSection(std::string label) {
    return [label = std::move(label)](Clip& tapped) { activityOf(tapped).gotoAndPlay(label); };
}

// The whole card is the inner button's face, so a held tile darkens whole; each animal has a face
// of its own. The tap area is the card's rim, which holds the card.
void defineMember(Library& library, const AnimalSection& s, const sound::Voices& voices) {
    const std::string face = std::string(kAnimalTapType) + "_" + std::string(s.animal);
    Drawing card = art::animalCard(s.animal);
    art::append(card, art::animalCardRim());
    shell::defineScreenButton(library, {.className = s.buttonClass,
                                        .faceType = face,
                                        .face = card,
                                        .inner = kAnimalTapClip,
                                        .handler = s.handler,
                                        .onTap = openSection(std::string(s.label)),
                                        .litWhen = calling(voices, s.soundLabel),
                                        .litFace = [card] { return art::lit(card); }});
}

} // namespace

void defineAnimalButtons(Library& library, const sound::Voices& voices) {
    for (const AnimalSection& s : kSections)
        if (hasButton(s)) defineMember(library, s, voices);
}

} // namespace qv::animals
