#pragma once
// Work handed from worker threads to the main loop. Workers push; the main loop drains between ticks,
// so every item runs on the main thread as an event of its own, never inside a frame.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace qv {

class Runtime;

class EventQueue {
public:
    // Any thread.
    void push(std::function<void()> item);
    std::size_t size() const;
    // Blocks until an item is queued or the time is up; true when one is queued. For loops that
    // have nothing else to do (tests, a waiting main loop); the frame loop itself never waits.
    bool waitFor(std::chrono::milliseconds limit) const;

    // Main thread: runs the items queued before the call, in order, each through runtime.deliver().
    // Items they queue wait for the next drain. Returns how many ran.
    std::size_t drain(Runtime& runtime);
    // The same without a runtime: each item runs directly.
    std::size_t drain();

private:
    std::deque<std::function<void()>> take();

    mutable std::mutex mutex_;
    mutable std::condition_variable queued_;
    std::deque<std::function<void()>> items_;
};

} // namespace qv
