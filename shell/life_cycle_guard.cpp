/*
 * Binds clips to activation, deactivation and the back key, and builds the guard clip on top of
 * that. The guard's single frame stops and hides it, then registers its answers through
 * listenToLifeCycle(), which does nothing on other architectures.
 */
#include "shell/life_cycle_guard.h"

#include "platform/services.h"
#include "sound/requests.h"

namespace qv::shell {

void listenToLifeCycle(Clip& clip, int number, LifeCycleHandlers handlers) {
    if (services(clip).life.architecture() != kLifeCycleArchitecture) return;
    const std::string n = std::to_string(number);
    if (handlers.activate) clip.listen(Listen::Activate, "handleActivate" + n, handlers.activate);
    if (handlers.deactivate) clip.listen(Listen::Deactivate, "handleDeactivate" + n, handlers.deactivate);
    if (handlers.backKey) {
        // KeyDown reports other keys too, so the wrapper passes on the back key alone. It holds
        // its own copy of the handler, as the parameter is gone when a key arrives.
        clip.listen(Listen::KeyDown, "handleKeys" + n, [back = handlers.backKey](Clip& owner) {
            if (owner.runtime().currentKey() == Key::Back) back(owner);
        });
    }
}

ClipType& defineLifeCycleGuard(Library& library, GuardDefinition guard) {
    const Action host = guard.hostAction;
    auto answer = [host](bool stopSounds) {
        return [host, stopSounds](Clip& g) {
            Services& s = services(g);
            if (stopSounds) sound::stopAllSounds(g);
            s.life.keepAwake();
            if (host) host(g);
        };
    };
    const int number = guard.number;
    const Handler onActivate = answer(guard.stopsSoundsOnActivate);
    // Deactivation and the back key silence the app whatever the definition says; only activation
    // can be exempt.
    const Handler onOther = answer(true);
    return library.define(guard.className, 1).action(1, [number, onActivate, onOther](Clip& g) {
        g.stop();
        // The guard hides itself (`endgame1` of its host).
        g.setVisible(false);
        listenToLifeCycle(g, number, {onActivate, onOther, onOther});
    });
}

} // namespace qv::shell
