#pragma once
// The actions and handlers that ended on ActionAborted. A wrong name, a missing label or a bank that
// lacks a sound ends only the innermost action, which the child sees as nothing happening; this log is
// where a developer and the tests see it instead. It keeps the latest entries and counts them all, so
// a long session holds a bounded amount.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace qv {

struct AbortedAction {
    std::uint64_t tick = 0;  // the runtime's tick count when it ended
    std::string clip;        // the path of the clip whose action or handler it was; "" for outside work
    int frame = 0;           // the frame that clip stood on when it ended
    std::string reason;      // what the abort said
    bool operator==(const AbortedAction&) const = default;
};

// "root/a frame 3: no b in root/a": where it ended and why.
std::string placeAndReason(const AbortedAction& aborted);
// The same after its tick ("tick 12 root/a frame 3: ..."), as a message shows it.
std::string describe(const AbortedAction& aborted);
std::ostream& operator<<(std::ostream& out, const AbortedAction& aborted);

class AbortLog {
public:
    // The entries kept; older ones are dropped (and still counted).
    static constexpr std::size_t kKept = 32;

    void add(AbortedAction aborted);
    // Called with each entry as it is added (a developer build prints it through the log).
    void onAdd(std::function<void(const AbortedAction&)> listener) { listener_ = std::move(listener); }

    const std::deque<AbortedAction>& kept() const { return kept_; }
    // Every entry added since the start or the last take, dropped ones included.
    std::uint64_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The entries kept, oldest first; the log is empty afterwards.
    std::vector<AbortedAction> take();

private:
    std::deque<AbortedAction> kept_;
    std::uint64_t count_ = 0;
    std::function<void(const AbortedAction&)> listener_;
};

} // namespace qv
