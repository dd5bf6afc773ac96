#pragma once
// The tracing item: one component for all 61 letters and digits, each a row of the item table. An
// item starts the pencil, sets the screen's next, skip and back buttons and shows its first arrow;
// rests while the child traces; when its stroke is complete it disarms the engine and plays the
// jingle; then it says its name and leaves only the next button.

#include "engine/clip_type.h"
#include "writing/tracing_table.h"

#include <string_view>
#include <vector>

namespace qv::writing {

// What an item does to one of the screen's buttons.
struct ButtonStep {
    std::string_view button;  // instance name on the screen
    bool show;
};

// On the item's first frame, and on the frame that says its name, in that order.
std::vector<ButtonStep> startSteps(const TracingKind& kind);
std::vector<ButtonStep> namedSteps(const TracingKind& kind);

// Every item with its stroke clip and arrows, and the engine and jingle they hold.
void defineTracingItems(Library& library);

} // namespace qv::writing
