#pragma once
// The tracing engine every tracing item holds: the pencil dragged under the pointer, the press
// listener that turns the hit test on at a press anywhere, the hit tester that on every frame
// checks the pencil tip against the waiting arrow's hit box, and the arrow clips of the path.

#include "engine/clip_type.h"
#include "engine/drawing.h"

#include <functional>
#include <optional>
#include <string>

namespace qv::writing {

// The pencil, its tip, the press listener, the hit tester and the arrows' hit box.
void defineTracingEngine(Library& library);

// An arrow of a path, pointing along the heading it is given when first asked for: frames 1 to 5 not started, 6 to 10 reached, 11 to 14 waiting with its hit box `hitDummy`
// (looping). Returns the type's name.
std::string defineArrow(Library& library, std::string typeName, std::function<std::optional<Point>()> heading);

// The arrow type that every item uses for the places past its count.
std::string defineSpareArrow(Library& library);

} // namespace qv::writing
