/*
 * Turns the table of screen buttons into clip types, pairing each entry's face with a tap handler.
 * Each handler asks for the click sound first and moves the handwriting screen last. Handlers keep
 * no state between taps: they find the screen from the root by name, so it has to be on the stage
 * there. Taps that leave an item shut down its listeners before the screen moves.
 */
#include "writing/screen_buttons.h"

#include "writing/drawings/screens.h"
#include "engine/clip.h"
#include "shell/player_info.h"
#include "shell/screen_button.h"
#include "writing/names.h"
#include "writing/tracing_table.h"
#include "sound/requests.h"

#include <string>

namespace qv::writing {

using sound::click;

namespace {

Clip& screenOf(const Clip& button) { return button.root().child(kScreenInstance); }

// Stops the current item's press listener and hit tester, so nothing of it listens on.
void disarm(Clip& screen) {
    // Must run before the screen changes frame: every item frame places its own item under this
    // name, so afterwards the lookup would no longer reach the one being left.
    Clip& item = screen.child(kItemInstance);
    item.child(kPressInstance).gotoAndStop(kPressDisarmedFrame);
    item.child(kHitTesterInstance).gotoAndStop(1);
}

Handler chooseSet(GlyphSet set) {
    // The label is copied into the handler, which outlives this call.
    return [label = std::string(setLabel(set))](Clip& b) {
        click(b);
        shell::raiseHolderField(b, holder::kWritingCount);
        screenOf(b).gotoAndStop(label);
    };
}

Handler onTap(Tap tap) {
    switch (tap) {
    case Tap::ChooseLower: return chooseSet(GlyphSet::Lower);
    case Tap::ChooseUpper: return chooseSet(GlyphSet::Upper);
    case Tap::ChooseDigits: return chooseSet(GlyphSet::Digits);
    // Next and skip share this handler; from a set's last item it leads to the done frame, which
    // raises the set's counter.
    case Tap::Next:
        return [](Clip& b) {
            click(b);
            Clip& screen = screenOf(b);
            disarm(screen);
            screen.nextFrame();
        };
    case Tap::Back:
        return [](Clip& b) {
            click(b);
            Clip& screen = screenOf(b);
            disarm(screen);
            // Back is not placed on a run's first item, so this step stays within the set.
            screen.prevFrame();
        };
    case Tap::ItemMenu:
        // The item's jingle frame disarms it and starts the jingle, which sounds on over the set menu.
        return [](Clip& b) {
            click(b);
            Clip& screen = screenOf(b);
            // The item goes first, since the set menu's frame holds none.
            screen.child(kItemInstance).gotoAndStop(kItemJingleFrame);
            screen.gotoAndStop(kSetMenuFrame);
        };
    case Tap::WellDone: break;
    }
    // Reached by WellDone, which breaks out of the switch.
    return [](Clip& b) {
        click(b);
        screenOf(b).gotoAndStop(kSetMenuFrame);
    };
}

Drawing faceDrawing(Face face) {
    switch (face) {
    case Face::SetLower: return art::setCardFace(GlyphSet::Lower);
    case Face::SetUpper: return art::setCardFace(GlyphSet::Upper);
    case Face::SetDigits: return art::setCardFace(GlyphSet::Digits);
    case Face::Next: return art::nextButtonFace();
    case Face::Skip: return art::skipButtonFace();
    case Face::Back: return art::backButtonFace();
    case Face::ItemMenu: return art::itemMenuButtonFace();
    case Face::WellDone: break;
    }
    return art::wellDoneButtonFace();
}

} // namespace

void defineScreenButtons(Library& library) {
    for (const ScreenButton& sb : kScreenButtons) {
        // Derived from the class name, so each button's face type is distinct: "Writing_Next_904"
        // gives "Writing_Next_904_face".
        const std::string face = std::string(sb.className) + "_face";
        shell::defineScreenButton(library, {.className = sb.className,
                                            .faceType = face,
                                            .face = faceDrawing(sb.face),
                                            .inner = kButtonInstance,
                                            .handler = sb.handler,
                                            .onTap = onTap(sb.tap)});
    }
}

} // namespace qv::writing
