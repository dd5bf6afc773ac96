/*
 * Answers life-cycle calls through SDL and the system; the architecture is fixed at build time on
 * ARM and read from uname elsewhere.
 */
#include "platform/desktop/desktop_life_cycle.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace qv {

void DesktopLifeCycle::keepAwake() { SDL_DisableScreenSaver(); }

std::string DesktopLifeCycle::architecture() {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return names.machine;
#endif
}

} // namespace qv
