#pragma once
// A screen as one list of shapes in stage coordinates, in the order the renderer draws them: every
// shown clip's drawing for its frame, its text field as a text shape, then its children. Checks of
// what a child can read work on this list, or on one drawing alone.

#include "engine/drawing.h"
#include "engine/runtime.h"

#include <string>
#include <vector>

namespace qv::test {

struct Placed {
    Primitive shape;    // in stage coordinates
    std::string owner;  // the clip type (and frame) it comes from, for messages
};

std::vector<Placed> flattenStage(const Runtime& runtime);
// One drawing on its own, in its own coordinates.
std::vector<Placed> flattenDrawing(const Drawing& drawing, const std::string& owner);

} // namespace qv::test
