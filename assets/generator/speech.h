#pragma once
// The voices: flite's clustergen voices, called as a library. Text or a phone string to samples in
// memory. Every call sets all the voice settings it depends on, so a recording comes out the same
// whatever was said before it.

#include "assets/generator/sound_buffer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct cst_voice_struct;

namespace qv::assets {

struct Voicing {
    int pitch = 0;    // mean pitch in Hz; 0 is the voice's own
    int pace = 100;   // length of each sound, in percent of the voice's own
};

class Speaker {
public:
    // Loads the named voice; throws when the build has no such voice.
    explicit Speaker(std::string_view voice);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Reads English text.
    SoundBuffer say(const std::string& text, const Voicing& how);
    // Says a string of the voice's phones, "pau" for a pause ("m pau").
    SoundBuffer sayPhones(const std::string& phones, const Voicing& how);

private:
    void set(const Voicing& how);
    cst_voice_struct* voice_ = nullptr;
};

// The voices one process speaks with, each loaded the first time it is asked for.
class Speakers {
public:
    Speaker& operator[](std::string_view voice);

private:
    std::map<std::string, std::unique_ptr<Speaker>, std::less<>> loaded_;
};

} // namespace qv::assets
