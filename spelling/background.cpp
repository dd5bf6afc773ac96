#include "spelling/background.h"

#include "spelling/drawings/backgrounds.h"
#include "shell/random_pick.h"
#include "spelling/names.h"

#include <string>

namespace qv::spelling {

void defineBackground(Library& library) {
    // Frame 1 draws one of the 21 pictures anew on every arrival, also while it already shows it.
    ClipType& pick = shell::definePickClip(library, kBackgroundType, kBackgroundFrames);
    // Each picture is drawn out when first shown: a run shows a few of them.
    for (int f = 1; f <= kBackgroundFrames; ++f) pick.drawing(f, [f] { return art::spellingBackground(f); });
    library.define(kBackgroundHolderType, 1).place({.type = kBackgroundType, .name = std::string(kBackgroundName)});
}

} // namespace qv::spelling
