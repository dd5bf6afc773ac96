#pragma once
// The 26 letter pages, one component driven by the letter table: each says its letter's name, its
// sound and its picture word, asks the jingle, and comes to rest among its replay frames, where the
// two arrows step it and each replay frame says its recording again.

#include "engine/clip_type.h"

namespace qv::letters {

void definePages(Library& library);

} // namespace qv::letters
