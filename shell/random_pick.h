#pragma once
// The random frame pick: a clip of N landing frames whose frame 1 draws one of them, each with chance
// 1/N, on every arrival there (also while it already rests on frame 1), and stops on it. Frame k's own
// work runs only when k is the frame picked.

#include "engine/clip.h"
#include "engine/clip_type.h"

#include <functional>
#include <string>

namespace qv::shell {

// A landing frame's own work, run on the clip once it has stopped on `frame`. May be empty.
using LandingWork = std::function<void(Clip& pick, int frame)>;

// Defines the pick clip type; the caller adds what each frame holds (placements, drawings) to the
// type returned.
ClipType& definePickClip(Library& library, const std::string& className, int frames, LandingWork work = {});

// The frame that the random number r (0 <= r < 1) picks among `frames`.
int pickedFrame(double r, int frames);

} // namespace qv::shell
