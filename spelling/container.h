#pragma once
// The spelling clip `SpellingMainGame_106`: the lead-in and the spelling menu, a segment of three
// frames per level and per review page, and the children that serve every level.

#include "engine/clip_type.h"

namespace qv::spelling {

void defineContainer(Library& library);

} // namespace qv::spelling
