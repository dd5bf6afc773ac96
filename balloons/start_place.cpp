/*
 * Moves a balloon to the table place of whichever frame the random pick lands on.
 */
#include "balloons/start_place.h"

#include "balloons/names.h"
#include "balloons/paths.h"
#include "balloons/start_places.h"
#include "engine/clip.h"
#include "shell/random_pick.h"

namespace qv::balloons {

void defineStartPlace(Library& library) {
    shell::definePickClip(library, kStartPlaceType, kStartPlaceFrames, [](Clip& c, int frame) {
        const StartPlace p = startPlaceOf(frame);
        // Two steps up: the balloon, then its slot.
        balloonAbove(c, 2).setPosition(p.x, p.y);
    });
}

} // namespace qv::balloons
