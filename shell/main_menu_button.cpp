/*
 * Builds the buttons that lead out of an activity and the two steps they can perform. Both steps
 * click and ask for a save first; then one moves the root to the menu, while the other moves only
 * the balloon game.
 */
#include "shell/main_menu_button.h"

#include "shell/drawings/screens.h"
#include "shell/main_menu_family.h"
#include "shell/player_info.h"
#include "shell/screen_button.h"
#include "sound/requests.h"

namespace qv::shell {

namespace {

// "Click" on the effects player, then a save by jump and stop.
void clickAndSave(Clip& from) {
    Clip& root = from.root();
    sound::click(root);
    // The request frame sends the controller on to its save frame, after which it plays to frame
    // 15 and rests there, ready for the next request.
    root.child(holder::kHolderName).child(kSaveControllerName).gotoAndStop(kSaveRequestLabel);
}

} // namespace

void returnToMenu(Clip& from) {
    Clip& root = from.root();
    clickAndSave(from);
    root.gotoAndStop("MainMenuGame");
}

void closeBalloonGame(Clip& from) {
    Clip& root = from.root();
    clickAndSave(from);
    root.child("ballGame").gotoAndStop(6);
}

const MainMenuMember* mainMenuMember(std::string_view className) {
    // Bound by reference, so the pointer returned is to the table's own row and stays valid.
    for (const MainMenuMember& m : kMainMenuFamily)
        if (m.className == className) return &m;
    return nullptr;
}

void defineMainMenuMember(Library& library, const MainMenuMember& member) {
    defineScreenButton(library, {.className = member.className,
                                 .faceType = kHouseButtonType,
                                 .face = art::homeButton(),
                                 .inner = kSelectButtonName,
                                 .handler = member.handler,
                                 .onTap = member.step == MenuStep::CloseBalloonGame ? closeBalloonGame : returnToMenu});
}

void defineMainMenuButton(Library& library, const std::string& className, const std::string& handler) {
    // Class and handler must both match. The balloon class under another handler name would get
    // the plain return to the menu.
    if (const MainMenuMember* known = mainMenuMember(className); known && known->handler == handler) {
        defineMainMenuMember(library, *known);
        return;
    }
    defineMainMenuMember(library, {className, handler, MenuStep::ReturnToMenu});
}

} // namespace qv::shell
