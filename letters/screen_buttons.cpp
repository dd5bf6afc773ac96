#include "letters/screen_buttons.h"

#include "assets/drawings/letters_screens.h"
#include "engine/clip.h"
#include "letters/frames.h"
#include "letters/sound_requests.h"

#include <string>

namespace qv::letters {

namespace {

Drawing faceDrawing(Face face) {
    switch (face) {
    case Face::Pairs: return assets::lettersPairsButton();
    case Face::Grid: return assets::lettersGridButton();
    case Face::LeftArrow: return assets::letterLeftArrow();
    case Face::RightArrow: return assets::letterRightArrow();
    }
    return {};
}

// The inner button sits in its screen button, which sits in the clip it acts on.
Clip& target(Clip& inner) { return inner.parent().parent(); }

Handler handlerFor(Tap tap) {
    switch (tap) {
    case Tap::OpenPairs:
        return [](Clip& b) {
            click(b);
            target(b).gotoAndStop(kPairsLabel);
        };
    case Tap::GridFromPairs:
        return [](Clip& b) {
            click(b);
            target(b).gotoAndStop(kGridLabel);
        };
    case Tap::GridFromSection:
        return [](Clip& b) {
            click(b);
            target(b).gotoAndPlay(kGridLabel);
        };
    case Tap::StepBack: return [](Clip& b) { target(b).prevFrame(); };
    case Tap::StepForward: return [](Clip& b) { target(b).nextFrame(); };
    }
    return {};
}

} // namespace

void defineScreenButtons(Library& library) {
    for (const ScreenButton& sb : kScreenButtons) {
        library.define(std::string(sb.faceClass), 1).drawingAll(faceDrawing(sb.face));
        library.define(std::string(sb.className), 1)
            .place({.type = std::string(sb.faceClass), .name = std::string(sb.inner)})
            .action(1, [inner = std::string(sb.inner), handler = std::string(sb.handler),
                        onTap = handlerFor(sb.tap)](Clip& c) {
                c.stop();
                c.child(inner).bind(handler, onTap);
            });
    }
}

} // namespace qv::letters
