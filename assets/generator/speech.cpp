#include "assets/generator/speech.h"

#include <espeak-ng/speak_lib.h>

#include <stdexcept>

namespace qv::assets {

namespace {

// espeak hands the samples of one call back through this, with our buffer as the user data.
int collect(short* wav, int count, espeak_EVENT* events) {
    if (!wav || count <= 0 || !events) return 0;
    auto* out = static_cast<SoundBuffer*>(events->user_data);
    if (!out) return 0;
    for (int i = 0; i < count; ++i) out->samples.push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

} // namespace

Speaker::Speaker(std::string_view voice) {
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate_ <= 0) throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName(std::string(voice).c_str()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice " + std::string(voice));
}

Speaker::~Speaker() { espeak_Terminate(); }

SoundBuffer Speaker::say(const std::string& text, int pitch, int rate) {
    SoundBuffer out;
    out.rate = rate_;
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRATE, rate, 0);
    const espeak_ERROR e = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                        espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &out);
    if (e != EE_OK) throw std::runtime_error("espeak-ng failed on \"" + text + "\"");
    espeak_Synchronize();
    return out;
}

} // namespace qv::assets
