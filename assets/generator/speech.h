#pragma once
// espeak-ng in synchronous mode: text (with [[phonemes]] where the table asks) to samples in memory.

#include "assets/generator/sound_buffer.h"

#include <string>
#include <string_view>

namespace qv::assets {

class Speaker {
public:
    // Loads the voice; throws when espeak-ng or its data cannot be found.
    explicit Speaker(std::string_view voice);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    SoundBuffer say(const std::string& text, int pitch, int rate);

private:
    int rate_ = 0;
};

} // namespace qv::assets
