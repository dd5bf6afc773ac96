/*
 * Turns text or phone strings into float samples through flite. Both ways of speaking first set
 * pitch, pace and noise seed on the loaded voice, then synthesise and copy flite's wave into a
 * SoundBuffer. The seed lives in the C library's process-wide state, so nothing else may draw
 * random numbers during synthesis.
 */
#include "assets/generator/speech.h"

#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);
extern "C" cst_voice* register_cmu_us_awb(const char* voxdir);

#include <cstdlib>
#include <stdexcept>

namespace qv::assets {

namespace {

constexpr unsigned kNoiseSeed = 1;

// Copies the wave and leaves its ownership with the caller. Dividing by 32768 keeps the 16-bit
// range within -1 to 1: 16384 becomes 0.5 and -32768 becomes exactly -1.
SoundBuffer samplesOf(const cst_wave* w, const std::string& what) {
    if (!w || w->num_channels != 1 || w->sample_rate <= 0)
        throw std::runtime_error("the voice gave no sound for \"" + what + "\"");
    SoundBuffer out;
    out.rate = w->sample_rate;
    out.samples.reserve(static_cast<std::size_t>(w->num_samples));
    for (int i = 0; i < w->num_samples; ++i) out.samples.push_back(static_cast<float>(w->samples[i]) / 32768.0f);
    return out;
}

} // namespace

Speaker::Speaker(std::string_view voice) {
    flite_init();
    if (voice == "rms") voice_ = register_cmu_us_rms(nullptr);
    else if (voice == "awb") voice_ = register_cmu_us_awb(nullptr);
    if (!voice_) throw std::runtime_error("the build has no voice \"" + std::string(voice) + "\"");
}

void Speaker::set(const Voicing& how) {
    feat_set_float(voice_->features, "duration_stretch", static_cast<float>(how.pace) / 100.0f);
    // The voice keeps its features between calls, so a pitch of 0 must remove the entry, or an
    // earlier 260 Hz would carry over.
    if (how.pitch > 0) feat_set_float(voice_->features, "int_f0_target_mean", static_cast<float>(how.pitch));
    else feat_remove(voice_->features, "int_f0_target_mean");
    // The voice draws the noise of its breathy and hissing sounds from the C library's random
    // numbers: starting them from the same seed every time makes a recording the same whatever was
    // said before it.
    std::srand(kNoiseSeed);
}

SoundBuffer Speaker::say(const std::string& text, const Voicing& how) {
    set(how);
    cst_wave* w = flite_text_to_wave(text.c_str(), voice_);
    SoundBuffer out = samplesOf(w, text);
    delete_wave(w);
    return out;
}

SoundBuffer Speaker::sayPhones(const std::string& phones, const Voicing& how) {
    set(how);
    cst_utterance* u = flite_synth_phones(phones.c_str(), voice_);
    if (!u) throw std::runtime_error("the voice cannot say the phones \"" + phones + "\"");
    SoundBuffer out;
    try {
        // The utterance owns this wave, so the samples are copied before it is deleted, and a
        // throw deletes it too.
        out = samplesOf(utt_wave(u), phones);
    } catch (...) {
        delete_utterance(u);
        throw;
    }
    delete_utterance(u);
    return out;
}

Speaker& Speakers::operator[](std::string_view voice) {
    auto it = loaded_.find(voice);
    // The Speaker is built before the map is touched, so a voice that fails to load leaves no
    // entry.
    if (it == loaded_.end()) it = loaded_.emplace(std::string(voice), std::make_unique<Speaker>(voice)).first;
    return *it->second;
}

} // namespace qv::assets
