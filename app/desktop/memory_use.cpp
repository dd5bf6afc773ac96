#include "app/desktop/memory_use.h"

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

} // namespace qv
