/*
 * Builds the whole line before taking the lock, then writes and flushes it under the lock.
 */
#include "platform/desktop/stderr_log.h"

#include <cstdio>

namespace qv {

void StderrLog::line(const std::string& text) {
    const std::string whole = "Quorvelle: " + text + '\n';
    std::lock_guard lock(mutex_);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
}

} // namespace qv
