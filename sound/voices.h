#pragma once
// What each bank said last: the label frame whose recording it started, the playback of that
// recording, and the stop-all count at the start. The bank clip keeps its own entry, so it goes with
// the bank; a key reads it, never changes it, to light while its sound plays.

#include "engine/clip.h"
#include "engine/per_clip_state.h"
#include "platform/services.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qv::sound {

struct Voice {
    int frame = 0;            // the label frame of the sound started last
    Playback sound;           // empty when no channel was free
    std::uint64_t stopAlls = 0;
};

// One table for the effects player and every bank of a library; copies share it.
class Voices {
public:
    // A new start of the label frame's sound, its playback still empty; the bank keeps the entry.
    Voice& started(Clip& bank, int frame, std::uint64_t stopAlls);
    std::shared_ptr<const Voice> last(const Clip& bank) const;
    // Whether the bank of the effects player started the label's recording last and it still plays;
    // false when the bank, the label or the services cannot be found.
    bool says(const Clip& from, std::string_view bank, std::string_view label) const noexcept;

private:
    PerClipState<Voice> table_;
};

} // namespace qv::sound
