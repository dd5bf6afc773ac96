/*
 * Finds clips by climbing parents or starting at the root, relying on fixed nesting and instance
 * names.
 */
#include "balloons/paths.h"

#include "balloons/names.h"

namespace qv::balloons {

Clip& balloonAbove(const Clip& from, int up) {
    const Clip* c = &from;
    for (int i = 0; i < up; ++i) c = &c->parent();
    return c->child(kBalloonInstance);
}

Clip& gameScreen(const Clip& from) { return from.root().child(kGameInstance); }

} // namespace qv::balloons
