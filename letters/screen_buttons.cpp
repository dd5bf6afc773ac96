/*
 * Turns each row of kScreenButtons into a clip type: the row's face picks a drawing, its tap picks
 * a handler, and both go to the shell with the row's names. When tapped, a handler gets the inner
 * button and climbs two parents to reach the clip whose frame it changes.
 */
#include "letters/screen_buttons.h"

#include "letters/drawings/screens.h"
#include "engine/clip.h"
#include "letters/frames.h"
#include "shell/screen_button.h"
#include "sound/requests.h"

namespace qv::letters {

namespace {

Drawing faceDrawing(Face face) {
    switch (face) {
    case Face::Pairs: return art::lettersPairsButton();
    case Face::Grid: return art::lettersGridButton();
    case Face::LeftArrow: return art::letterLeftArrow();
    case Face::RightArrow: return art::letterRightArrow();
    }
    // Reached only for a value outside the enum; with no default in the switch, a compiler can
    // warn when a new face has no case.
    return {};
}

// The inner button sits in its screen button, which sits in the clip it acts on.
Clip& target(Clip& inner) { return inner.parent().parent(); }

Handler handlerFor(Tap tap) {
    switch (tap) {
    case Tap::OpenPairs:
        return [](Clip& b) {
            sound::click(b);
            target(b).gotoAndStop(kPairsLabel);
        };
    case Tap::GridFromPairs:
        return [](Clip& b) {
            sound::click(b);
            target(b).gotoAndStop(kGridLabel);
        };
    case Tap::GridFromSection:
        return [](Clip& b) {
            sound::click(b);
            target(b).gotoAndPlay(kGridLabel);
        };
    // The arrows move by one frame from wherever the page stands, so they need no label, and they
    // ask for no click sound.
    case Tap::StepBack: return [](Clip& b) { target(b).prevFrame(); };
    case Tap::StepForward: return [](Clip& b) { target(b).nextFrame(); };
    }
    return {};
}

} // namespace

void defineScreenButtons(Library& library) {
    for (const ScreenButton& sb : kScreenButtons) {
        shell::defineScreenButton(library, {.className = sb.className,
                                            .faceType = sb.faceClass,
                                            .face = faceDrawing(sb.face),
                                            .inner = sb.inner,
                                            .handler = sb.handler,
                                            .onTap = handlerFor(sb.tap)});
    }
}

} // namespace qv::letters
