/*
 * Turns the rows of kScreenButtons into clip types in the library. A row's icon picks the face's
 * type name and drawing, its tap picks the action, and shell::defineScreenButton receives them
 * together. The actions run later, on the tapped clip, and move the activity's timeline.
 */
#include "animals/screen_buttons.h"

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/drawings/screens.h"
#include "engine/clip.h"
#include "shell/screen_button.h"
#include "sound/requests.h"

#include <string_view>

namespace qv::animals {

namespace {

// Rows with the same icon get the same type name, as the two Page1 rows do, so the name must
// always go with the same drawing: keep this switch in step with faceDrawing.
std::string_view faceType(Icon icon) {
    switch (icon) {
    case Icon::ForwardArrow: return "AnimalsForwardArrowFace";
    case Icon::BackArrow: return "AnimalsBackArrowFace";
    case Icon::Page1: return "AnimalsPage1Face";
    case Icon::Page2: return "AnimalsPage2Face";
    case Icon::Speaker: break;
    }
    return "AnimalsReplayFace";
}

Drawing faceDrawing(Icon icon) {
    switch (icon) {
    case Icon::ForwardArrow: return art::animalsForwardArrow();
    case Icon::BackArrow: return art::animalsBackArrow();
    case Icon::Page1: return art::animalsPageButton(1);
    case Icon::Page2: return art::animalsPageButton(2);
    case Icon::Speaker: break;
    }
    return art::animalsReplayButton();
}

// The handlers capture nothing: each finds its activity from the tapped clip at the time of the
// tap.
Handler onTap(Tap tap) {
    switch (tap) {
    case Tap::NextPage:
        return [](Clip& b) {
            sound::click(b);
            activityOf(b).nextFrame();
        };
    case Tap::PreviousPage:
        return [](Clip& b) {
            sound::click(b);
            activityOf(b).prevFrame();
        };
    case Tap::ToPage1:
        return [](Clip& b) {
            sound::click(b);
            activityOf(b).gotoAndStop(kPage1Frame);
        };
    case Tap::ToPage2:
        return [](Clip& b) {
            sound::click(b);
            activityOf(b).gotoAndStop(kPage2Frame);
        };
    case Tap::Replay: break;
    }
    // The replay button stands on the activity itself: its parent's parent is the activity clip.
    return [](Clip& b) {
        // Silence comes before the step back, so a sound started by the frame returned to is not
        // cut off.
        sound::stopAllSounds(b);
        b.parent().parent().prevFrame();
    };
}

} // namespace

void defineScreenButtons(Library& library) {
    for (const ScreenButton& sb : kScreenButtons) {
        shell::defineScreenButton(library, {.className = sb.className,
                                            .faceType = faceType(sb.icon),
                                            .face = faceDrawing(sb.icon),
                                            .handler = sb.handler,
                                            .onTap = onTap(sb.tap)});
    }
}

} // namespace qv::animals
