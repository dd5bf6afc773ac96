#pragma once
// The bank template, one component for the effects player and every bank.
//
// Frames 1 to 4 play on towards rest; frame 5 rests (stopped). Sound k of the immediate table has a
// block of five frames from 5k+6: its first frame carries the label, plays the bank on and starts
// the recording; its fifth sends the bank back to frame 1, playing, so the bank rests again on the
// eighth frame after the request. A bank with delayed sounds (the card game's) leaves one block empty
// after its immediate ones, then gives each delayed sound fifteen frames: the label frame plays on,
// the thirteenth frame after it stops the bank, starts the recording and steps on, and the next one
// sends it back to frame 1, so that it rests seventeen frames after the request. A request during
// the wait moves the bank away, so the waiting sound never starts. A request in the same frame for
// the label the bank shows starts nothing, unless a stop-all came since its sound started.

#include "engine/clip.h"
#include "engine/clip_type.h"
#include "sound/bank_tables.h"
#include "sound/voices.h"

#include <span>
#include <string_view>
#include <vector>

namespace qv::sound {

inline constexpr int kRestFrame = 5;
inline constexpr int kBlockFrames = 5;
inline constexpr int kDelayedBlockFrames = 15;
inline constexpr int kDelayFrames = 13;

struct BankSpec {
    std::string_view type;
    std::span<const BankSound> sounds;
    std::span<const BankSound> delayed = {};
    bool hidesItself = false;  // the effects player: a script clip that hides on its frame 1
};

constexpr int blockFrame(int k) { return kRestFrame + 1 + kBlockFrames * k; }
constexpr int delayedFrame(int immediateCount, int j) {
    return blockFrame(immediateCount) + kBlockFrames + kDelayedBlockFrames * j;
}
constexpr int lastFrame(const BankSpec& s) {
    const int n = static_cast<int>(s.sounds.size());
    const int d = static_cast<int>(s.delayed.size());
    return d == 0 ? blockFrame(n) - 1 : delayedFrame(n, d) - 1;
}

// Defines a bank's clip type from its tables; each start of a recording is noted in `voices`.
ClipType& defineBank(Library& library, const BankSpec& bank, const Voices& voices);

// The spelling-word bank's sounds: one per word of the word table, its label naming its recording.
std::vector<BankSound> wordBankSounds();

} // namespace qv::sound
