#pragma once
// The handwriting screen `WritingGame`: an entrance, the set menu, one frame per letter or digit
// holding its tracing item as `letterCase`, and after each set a done frame that counts it.

#include "engine/clip_type.h"

namespace qv::writing {

void defineScreen(Library& library);

} // namespace qv::writing
