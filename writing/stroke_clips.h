#pragma once
// What carries a tracing item to its end: the stroke clip, one frame further for every arrow reached,
// which moves the item on when the last is reached; and the completion jingle, which plays its
// recording at the effects volume and, 37 frames after it started, moves the item on to its name.

#include "engine/clip_type.h"
#include "writing/tracing_table.h"

namespace qv::writing {

inline constexpr int kJingleNameDelay = 37;  // frames from the jingle's start to the item's name

void defineJingle(Library& library);

// The item's stroke clip: frames 1 to its last; frame 5 + k draws the glyph as far as arrow k.
void defineStrokeClip(Library& library, const TracingItem& item);

} // namespace qv::writing
