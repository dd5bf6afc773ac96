#pragma once
// Sound on the desktop through SDL2_mixer, 32 channels. The mixer runs in the recordings' own format
// (mono, 16-bit, at their rate), so a recording is kept as it is on disk, not converted and enlarged;
// its buffer holds about 12 ms, for a quick answer to a tap. Each recording is loaded once, on its
// first use, and kept. Without an audio device the object still works: it plays nothing and play()
// says so.

#include "platform/services.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace qv {

class SdlAudio : public Audio {
public:
    // Where the file of a recording's library name lies; nothing for a name it does not know.
    using Locate = std::function<std::optional<std::filesystem::path>(std::string_view recording)>;

    // About 12 ms, whatever the rate: a tap's sound follows the tap.
    static constexpr double kBufferSeconds = 0.012;
    static constexpr int kChannels = 32;

    // `rate`: the sample rate every recording has (they are all mono, 16-bit).
    SdlAudio(Locate locate, int rate);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts the recording on a free channel at the volume (0..1). Empty, and nothing heard, when the
    // device is closed, the recording cannot be loaded, or every channel is busy.
    Playback play(std::string_view recording, double volume) override;
    // Asks the mixer whether the sound's channel still sounds, and still sounds this one: a channel
    // is used again once its sound is over.
    bool playing(Playback sound) const override;

    bool opened() const { return open_; }
    // Why the device did not open ("" when it did).
    const std::string& openError() const { return openError_; }
    // Channels sounding now.
    int playingCount() const;
    // Loads a recording without playing it; false when it cannot be found or decoded.
    bool preload(std::string_view recording);
    // Bytes of decoded sound held for the recordings loaded so far.
    std::size_t loadedBytes() const;
    // The mixer's buffer, in samples: a power of two, no longer than kBufferSeconds at the rate.
    static int bufferSamples(int rate);

protected:
    void silenceAll() override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    Mix_Chunk* chunk(std::string_view recording);

    Locate locate_;
    bool sdlStarted_ = false;
    bool open_ = false;
    std::string openError_;
    // A recording that failed to load is remembered as null, so it is not read from disk again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>, std::less<>> chunks_;
    // A playback's id is a count of the sounds started, with its channel in the low bits; each channel
    // holds the id of the sound started on it last.
    static constexpr int kChannelBits = 6;
    static_assert(kChannels <= 1 << kChannelBits);
    std::uint64_t started_ = 0;
    std::array<std::uint64_t, kChannels> lastOnChannel_{};
};

} // namespace qv
