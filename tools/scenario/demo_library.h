#pragma once

#include "engine/clip_type.h"

namespace qv::scenario {

// A small program for trying the runner: a ten-frame root that greets on frame 1 and stops on 10,
// with a bell button that rings, counts its rings in `score` and saves the count.
inline constexpr const char* kDemoRoot = "DemoRoot";
void defineDemo(Library& library);

} // namespace qv::scenario
