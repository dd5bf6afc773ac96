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

// Cuts the near-silent lead-in and tail, keeping a few milliseconds of air; a silent sound is left
// empty.
void trim(SoundBuffer& sound);

// Trims, levels the sound to the loudness (LUFS) with no sample above -1 dBFS, and fades both ends
// so that no file starts or stops with a click.
void finish(SoundBuffer& sound, double lufs);

// 16-bit mono PCM. Written to a temporary file first and renamed, so a broken run leaves no half file.
void writeWav(const std::filesystem::path& path, const SoundBuffer& sound);

} // namespace qv::assets
