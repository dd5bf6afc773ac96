/*
 * Keeps logged lines in order, so tests can check their number and wording.
 */
#pragma once

#include "platform/services.h"

#include <string>
#include <vector>

namespace qv::test {

struct CaptureLog : Log {
    void line(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

} // namespace qv::test
