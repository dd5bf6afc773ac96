/*
 * Downcasts the runtime's context to Services, throwing ActionAborted when it is null or another
 * type.
 */
#include "platform/services.h"

#include "engine/clip.h"

namespace qv {

Services& services(const Clip& clip) {
    auto* s = dynamic_cast<Services*>(clip.runtime().context());
    if (!s) throw ActionAborted("this runtime carries no services");
    return *s;
}

} // namespace qv
