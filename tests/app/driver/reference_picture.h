#pragma once
// What the stage of a runtime should look like: drawn by the app's own renderer on SDL's software
// renderer, for comparing with what a real window shows.

#include "engine/runtime.h"
#include "tests/app/driver/image.h"

#include <string>

namespace qv::test {

Image referencePicture(const Runtime& runtime, const std::string& fontFile);

} // namespace qv::test
