#pragma once
// The check every test harness makes at its end: an action that ended on an abort the test did not
// take out of the log (and so expect) fails the test.

#include "engine/abort_log.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// Fails the running test with the aborted actions left in the log, and empties it.
inline void failOnAborts(AbortLog& log) {
    const auto count = log.count();
    if (count == 0) return;
    std::string text;
    for (const AbortedAction& a : log.take()) text += "\n  " + describe(a);
    ADD_FAILURE() << count << " action(s) ended on an abort the test did not expect (the latest):" << text;
}

} // namespace qv::test
