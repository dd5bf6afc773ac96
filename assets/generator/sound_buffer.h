#pragma once
// A mono recording in memory, and the finishing steps every generated file goes through.

#include "assets/recording_table.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv::assets {

struct SoundBuffer {
    int rate = kSampleRate;
    std::vector<float> samples;  // -1 to 1

    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Where a trim cuts: the sound starts at its first sample above `startDb` under its peak and ends at
// its last above `endDb`, with `leadAir` and `tailAir` seconds kept before and after.
struct Trim {
    double startDb;
    double leadAir;
    double endDb;
    double tailAir;
};

// A finished file starts on its first sound but keeps the quiet end of a word ("-t", "-s", a dying
// "-l"), which a listener needs to hear the word: cut closer, more words are misheard.
inline constexpr Trim kWordEndsKept{-30.0, 0.010, -52.0, 0.120};

// Cuts the near-silent lead-in and tail; a silent sound is left empty.
void trim(SoundBuffer& sound, const Trim& where);

// Trims (kWordEndsKept), levels the sound to the loudness (LUFS) with no sample above -1 dBFS, and fades both ends
// so that no file starts or stops with a click.
void finish(SoundBuffer& sound, double lufs);

// 16-bit mono PCM. Written to a temporary file first and renamed, so a broken run leaves no half file.
void writeWav(const std::filesystem::path& path, const SoundBuffer& sound);

} // namespace qv::assets
