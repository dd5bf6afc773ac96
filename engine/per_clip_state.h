#pragma once
// State that belongs to one clip instance (a monitor, a web view, a tick count): made on first use and
// kept by the clip itself, so it goes the moment the clip leaves the screen. The table only finds it
// again; it owns nothing. A clip type's actions share one table, held by those actions.

#include "engine/clip.h"

#include <map>
#include <memory>

namespace qv {

template <class State>
class PerClipState {
public:
    // The clip's state, made (and kept by the clip) when it has none.
    std::shared_ptr<State> of(Clip& clip) {
        auto& slot = (*entries_)[&clip];
        if (auto existing = slot.lock()) return existing;
        std::weak_ptr<Map> entries = entries_;
        const Clip* key = &clip;
        std::shared_ptr<State> state(new State(), [entries, key](State* p) {
            delete p;
            if (auto map = entries.lock()) {
                auto it = map->find(key);
                if (it != map->end() && it->second.expired()) map->erase(it);
            }
        });
        slot = state;
        clip.keep(state);
        return state;
    }

    // The clip's state if it has one.
    std::shared_ptr<State> find(const Clip& clip) const {
        auto it = entries_->find(&clip);
        return it == entries_->end() ? nullptr : it->second.lock();
    }

    std::size_t size() const { return entries_->size(); }

private:
    using Map = std::map<const Clip*, std::weak_ptr<State>>;
    std::shared_ptr<Map> entries_ = std::make_shared<Map>();
};

} // namespace qv
