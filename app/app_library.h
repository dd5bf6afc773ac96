#pragma once
// The whole program's clip library: every subsystem defines its clip types into it.

#include "engine/clip_type.h"

#include <string>

namespace qv {

void defineApp(Library& library);
// The same, defined once per process and never changed after.
const Library& appLibrary();
// The clip type of the root.
std::string appRootType();

} // namespace qv
