#pragma once
// The life-cycle guard: a script clip, `endgame1` in its host, that on "ARM" devices only, while it is
// on screen, answers activation, deactivation and the back key: it stops every sound, sets the
// keep-awake mode, then performs its host's own action.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <string>

namespace qv::shell {

inline constexpr const char* kRootGuardType = "QuiteGame0_3";
inline constexpr std::string_view kGuardName = "endgame1";
// The one architecture on which the app handles its life cycle.
inline constexpr std::string_view kLifeCycleArchitecture = "ARM";

struct GuardDefinition {
    std::string className;
    // The handler names carry it: handleActivateN, handleDeactivateN, handleKeysN.
    int number = 0;
    // Runs on the guard after the sounds have stopped and keep-awake is set; may be empty.
    Action hostAction;
    // The spelling menu's guard only sets keep-awake on activation.
    bool stopsSoundsOnActivate = true;
};

ClipType& defineLifeCycleGuard(Library& library, GuardDefinition guard);

// The life-cycle events a clip answers while it is on screen, on "ARM" devices only. Each handler
// may be empty; the back-key handler runs only for the back key.
struct LifeCycleHandlers {
    Handler activate;
    Handler deactivate;
    Handler backKey;
};
void listenToLifeCycle(Clip& clip, int number, LifeCycleHandlers handlers);

} // namespace qv::shell
