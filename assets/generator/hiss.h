#pragma once
// A pure hiss: the voice's "fff", "sss" and "shh" carry a faint buzz at its pitch (its noise is drawn
// in pulses), and stretching adds a ripple of its own. A child copying the sound should hear noise
// alone, so the hiss is made again as fresh noise with the same colour and the same rise and fall.

#include "assets/generator/sound_buffer.h"

namespace qv::assets {

// Keeps the sound's short-time spectrum (8 ms frames: too short to hold a pitch) and draws every
// frame's phases anew, from a fixed seed, so the same sound always comes out the same.
void keepOnlyNoise(SoundBuffer& sound);

} // namespace qv::assets
