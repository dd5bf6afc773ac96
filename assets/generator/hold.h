#pragma once
// Holding a sound: a voice says a lone continuant ("mmm") for a fraction of a second and cannot be
// asked for longer, so the sound is time-stretched, its pitch and timbre kept, until its steady part
// lasts as long as a child needs to hear and copy it.

#include "assets/generator/sound_buffer.h"

namespace qv::assets {

// Seconds of the sound within 10 dB of its loudest 10 ms: the part a listener hears as the sound
// itself, not its onset or its dying away.
double steadySeconds(const SoundBuffer& sound);

// Stretches the whole sound (with librubberband, offline) so that its steady part lasts about
// `seconds`, and evens out its level there; a sound already that long is left as it is.
void holdFor(SoundBuffer& sound, double seconds);

} // namespace qv::assets
