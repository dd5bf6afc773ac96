#include "app/desktop/memory_use.h"

#include "engine/runtime.h"

#include <malloc.h>

namespace qv {

void returnFreedMemory() {
#ifdef __GLIBC__
    // Blocks from 64 KiB up are mapped on their own and unmapped when freed; the heap's free top is
    // given back from 256 KiB on.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
#endif
}

void FreedPagesOnLeaving::afterFrame(const Runtime& runtime) {
    const std::string_view part = runtime.root().label();
    if (part == part_) return;
    const bool left = !part_.empty();
    part_ = part;
#ifdef __GLIBC__
    if (left) malloc_trim(0);
#endif
}

} // namespace qv
