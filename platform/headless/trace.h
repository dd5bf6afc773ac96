#pragma once
// What the headless services did, one line per event, stamped with the tick it happened in.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv {

struct TraceLine {
    std::uint64_t tick = 0;
    std::string text;
};

class Trace {
public:
    void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }
    void add(std::string text) { lines_.push_back({now(), std::move(text)}); }
    std::uint64_t now() const { return clock_ ? clock_() : 0; }
    const std::vector<TraceLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Lines that start with the prefix, without their tick.
    std::vector<std::string> matching(const std::string& prefix) const;

private:
    std::function<std::uint64_t()> clock_;
    std::vector<TraceLine> lines_;
};

} // namespace qv
