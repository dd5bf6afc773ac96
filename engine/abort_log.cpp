/*
 * Turns aborted actions into message text and keeps the latest of them in a bounded queue beside a
 * running count.
 */
#include "engine/abort_log.h"

#include <ostream>

namespace qv {

std::string placeAndReason(const AbortedAction& aborted) {
    std::string text = aborted.clip.empty() ? "(outside work)" : aborted.clip;
    text += " frame " + std::to_string(aborted.frame) + ": " + aborted.reason;
    return text;
}

std::string describe(const AbortedAction& aborted) {
    return "tick " + std::to_string(aborted.tick) + " " + placeAndReason(aborted);
}

std::ostream& operator<<(std::ostream& out, const AbortedAction& aborted) { return out << describe(aborted); }

// The entry is counted and shown to the listener before it is stored, so a listener sees it in
// count() but not yet in kept(). Storing comes last because it moves the entry away.
void AbortLog::add(AbortedAction aborted) {
    ++count_;
    if (listener_) listener_(aborted);
    if (kept_.size() == kKept) kept_.pop_front();
    kept_.push_back(std::move(aborted));
}

std::vector<AbortedAction> AbortLog::take() {
    std::vector<AbortedAction> out(std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()));
    kept_.clear();
    count_ = 0;
    return out;
}

} // namespace qv
