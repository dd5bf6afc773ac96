#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <dlfcn.h>

namespace qv {

namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA's library writes a handful of lines of its own to standard error; the app
// says it in one. SDL loads that library by name when it tries ALSA, so it is found the same way here
// (and left loaded: the handler must stay set while SDL uses it). Without ALSA there is nothing to do.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaMessage);
}

} // namespace

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    if (chunk) Mix_FreeChunk(chunk);
}

int SdlAudio::bufferSamples(int rate) {
    int samples = 64;
    while (samples * 2 <= kBufferSeconds * rate) samples *= 2;
    return samples;
}

SdlAudio::SdlAudio(Locate locate, int rate) : locate_(std::move(locate)) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, bufferSamples(rate)) != 0) {
        openError_ = Mix_GetError();
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    chunks_.clear();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(std::string_view recording) {
    if (const auto it = chunks_.find(recording); it != chunks_.end()) return it->second.get();
    Mix_Chunk* loaded = nullptr;
    if (const auto path = locate_ ? locate_(recording) : std::nullopt) loaded = Mix_LoadWAV(path->string().c_str());
    auto& slot = chunks_[std::string(recording)];
    slot.reset(loaded);
    return loaded;
}

Playback SdlAudio::play(std::string_view recording, double volume) {
    if (!open_) return {};
    Mix_Chunk* c = chunk(recording);
    if (!c) return {};
    // The channel is chosen first so that its volume is set before the first sample is mixed; only
    // this thread starts sounds, so a channel free now stays free until it is used here.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) return {};
    const double v = std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, c, 0) < 0) return {};
    const std::uint64_t id = ++started_ << kChannelBits | static_cast<std::uint64_t>(channel);
    lastOnChannel_[static_cast<std::size_t>(channel)] = id;
    return {id};
}

bool SdlAudio::playing(Playback sound) const {
    if (!open_ || !sound) return false;
    const auto channel = static_cast<int>(sound.id & ((1u << kChannelBits) - 1));
    // Mix_Playing only reads the channel's state, taking no lock: the mixing thread is never held up.
    return channel < kChannels && lastOnChannel_[static_cast<std::size_t>(channel)] == sound.id &&
           Mix_Playing(channel) != 0;
}

void SdlAudio::silenceAll() {
    if (open_) Mix_HaltChannel(-1);
}

int SdlAudio::playingCount() const { return open_ ? Mix_Playing(-1) : 0; }

bool SdlAudio::preload(std::string_view recording) { return open_ && chunk(recording) != nullptr; }

std::size_t SdlAudio::loadedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, c] : chunks_)
        if (c) bytes += c->alen;
    return bytes;
}

} // namespace qv
