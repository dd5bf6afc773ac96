#pragma once
// A level board's frames: word block k on frames 5k-4 to 5k, each a block start, two frames of
// run-in, the sound frame that starts the word and the rest frame where the board waits.

namespace qv::spelling {

inline constexpr int kBlockFrames = 5;
constexpr int blockStart(int block) { return kBlockFrames * block - 4; }
constexpr int soundFrame(int block) { return kBlockFrames * block - 1; }
constexpr int restFrame(int block) { return kBlockFrames * block; }
constexpr int blockOfFrame(int frame) { return (frame - 1) / kBlockFrames + 1; }

// The word clip's frame that the sound frame starts it from.
inline constexpr int kWordStartFrame = 5;

} // namespace qv::spelling
