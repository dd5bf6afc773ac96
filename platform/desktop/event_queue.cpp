/*
 * Guards a deque with a mutex; both drains swap it out whole and run the items after the lock is
 * released, so an item may push more without deadlock.
 */
#include "platform/desktop/event_queue.h"

#include "engine/runtime.h"

#include <utility>

namespace qv {

void EventQueue::push(std::function<void()> item) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    queued_.notify_all();
}

std::size_t EventQueue::size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

bool EventQueue::waitFor(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The predicate handles spurious wakes and returns at once when an item was queued before the
    // wait.
    return queued_.wait_for(lock, limit, [this] { return !items_.empty(); });
}

std::deque<std::function<void()>> EventQueue::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
}

std::size_t EventQueue::drain(Runtime& runtime) {
    auto items = take();
    for (const auto& item : items) runtime.deliver(item);
    return items.size();
}

std::size_t EventQueue::drain() {
    auto items = take();
    for (const auto& item : items) item();
    return items.size();
}

} // namespace qv
