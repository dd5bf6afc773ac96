#pragma once
// The app's pictures and sounds come and go with the screens in blocks of tens of kilobytes to a few
// megabytes. The C library keeps large freed blocks for reuse by default (raising its threshold for
// them as it goes), so a visit to every section would leave the app at its largest. Called once at
// start: such blocks are then given back to the system when freed.

namespace qv {

void returnFreedMemory();

} // namespace qv
