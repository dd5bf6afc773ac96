#pragma once
// The app's pictures and sounds come and go with the screens in blocks of tens of kilobytes to a few
// megabytes. The C library keeps large freed blocks for reuse by default (raising its threshold for
// them as it goes), so a visit to every section would leave the app at its largest. Called once at
// start: such blocks are then given back to the system when freed.

#include <string>

namespace qv {

class Runtime;

void returnFreedMemory();

// A section's clips, pictures and texts are freed when it is left, in many small blocks that lie
// among blocks still in use; the C library gives back only the free top of its heap, so the pages
// they held would stay the app's. Once the root clip stands on another part of the program (the
// main menu, a section), the heap's whole free pages are given back.
class FreedPagesOnLeaving {
public:
    void afterFrame(const Runtime& runtime);

private:
    std::string part_;
};

} // namespace qv
