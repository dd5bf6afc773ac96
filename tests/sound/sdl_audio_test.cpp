// The desktop audio on SDL's dummy driver, playing the recordings the build made.

#include "assets/recordings.h"
#include "engine/runtime.h"
#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace qv::test {
namespace {

SdlAudio::Locate fromTheBuild() {
    return [](std::string_view name) { return assets::recordingPath(name); };
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, OpensPlaysARecordingAndStopAllHaltsIt) {
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    EXPECT_EQ(audio.playingCount(), 0);
    ASSERT_TRUE(audio.play("CompleteSFX", 0.5));
    EXPECT_EQ(audio.playingCount(), 1);
    ASSERT_TRUE(audio.play("SFXsound_highA", 1.0));
    EXPECT_EQ(audio.playingCount(), 2);
    // Each on its own channel, at its own volume.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    audio.stopAll();
    EXPECT_EQ(audio.playingCount(), 0);
    // Loaded once and kept: a second start reads nothing new.
    const auto bytes = audio.loadedBytes();
    EXPECT_GT(bytes, 0u);
    EXPECT_TRUE(audio.play("CompleteSFX", 1.0));
    EXPECT_EQ(audio.loadedBytes(), bytes);
    audio.stopAll();
}

// The bytes of sound in a WAV file's data chunk.
std::uintmax_t dataBytes(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    char head[12];
    in.read(head, 12);
    for (char chunk[8]; in.read(chunk, 8);) {
        const auto size = static_cast<std::uint32_t>(static_cast<unsigned char>(chunk[4]) |
                                                     static_cast<unsigned char>(chunk[5]) << 8 |
                                                     static_cast<unsigned char>(chunk[6]) << 16 |
                                                     static_cast<std::uint32_t>(static_cast<unsigned char>(chunk[7])) << 24);
        if (std::string(chunk, 4) == "data") return size;
        in.seekg(size + (size & 1), std::ios::cur);
    }
    return 0;
}

// Whether a sound still plays, asked of its playback: true once started, false once silenced, and
// false for a sound whose channel another has taken since.
TEST_F(SdlAudioTest, APlaybackPlaysUntilSilencedAndIsNotTakenForTheNextOnItsChannel) {
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    EXPECT_FALSE(audio.playing({}));
    const Playback first = audio.play("CompleteSFX", 1.0);
    const Playback second = audio.play("CompleteSFX", 1.0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.playing(first));
    EXPECT_TRUE(audio.playing(second));
    audio.stopAll();
    EXPECT_FALSE(audio.playing(first));
    EXPECT_FALSE(audio.playing(second));
    // The next sound takes the first free channel, the first one's: that one still is over.
    const Playback third = audio.play("CompleteSFX", 1.0);
    ASSERT_TRUE(third);
    EXPECT_TRUE(audio.playing(third));
    EXPECT_FALSE(audio.playing(first));
    EXPECT_FALSE(audio.playing(Playback{third.id + 1}));
    audio.stopAll();
}

// A sound plays to its end on the audio device's own time (the dummy driver takes it at the device's
// pace); counted in frames of the app's rate, its playback reads playing at first and not playing
// once the recording's length has passed.
TEST_F(SdlAudioTest, APlaybackEndsByItselfAfterTheRecordingsLength) {
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    const auto wav = assets::recordingPath("SemiCompleteSFX");
    ASSERT_TRUE(wav);
    const double seconds = double(dataBytes(*wav)) / (2.0 * assets::kSampleRate);
    const int lengthFrames = int(std::ceil(seconds * kFramesPerSecond));
    const Playback sound = audio.play("SemiCompleteSFX", 1.0);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(audio.playing(sound));
    // A crowded machine may starve the audio thread: ten times the length is patience, not a bound.
    int frames = 0;
    while (audio.playing(sound) && frames < 10 * lengthFrames + kFramesPerSecond) {
        SDL_Delay(1000 / kFramesPerSecond);
        ++frames;
    }
    EXPECT_FALSE(audio.playing(sound)) << "still playing after " << frames << " frames";
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(SdlAudioTest, WhenEveryChannelIsBusyTheNextSoundDoesNotStart) {
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    for (int i = 0; i < SdlAudio::kChannels; ++i) ASSERT_TRUE(audio.play("CompleteSFX", 1.0)) << i;
    EXPECT_EQ(audio.playingCount(), SdlAudio::kChannels);
    EXPECT_FALSE(audio.play("BubblePopSound", 1.0));
    EXPECT_EQ(audio.playingCount(), SdlAudio::kChannels);
    audio.stopAll();
    EXPECT_TRUE(audio.play("BubblePopSound", 1.0));
    audio.stopAll();
}

TEST_F(SdlAudioTest, TheMixerRunsInTheRecordingsFormatSoNoneIsEnlargedWhenLoaded) {
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, assets::kSampleRate);
    EXPECT_EQ(channels, assets::kChannels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    // Every recording decoded takes what its file holds, not a converted copy several times larger.
    std::uintmax_t onDisk = 0;
    for (const auto& name : assets::recordingNames()) {
        ASSERT_TRUE(audio.preload(name)) << name;
        onDisk += dataBytes(*assets::recordingPath(name));
    }
    EXPECT_EQ(audio.loadedBytes(), onDisk);
    RecordProperty("decoded_bytes", std::to_string(audio.loadedBytes()));
}

TEST(SdlAudioBuffer, HoldsAboutTwelveMillisecondsAtAnyRate) {
    const struct {
        int rate;
        int samples;
    } cases[] = {{44100, 512}, {48000, 512}, {22050, 256}, {16000, 128}, {8000, 64}};
    for (const auto& c : cases) EXPECT_EQ(SdlAudio::bufferSamples(c.rate), c.samples) << c.rate;
}

TEST_F(SdlAudioTest, UnknownOrMissingRecordingsPlayNothing) {
    SdlAudio audio([](std::string_view name) -> std::optional<std::filesystem::path> {
        if (name == "Nowhere") return std::filesystem::path(assets::recordingsFolder() / "no/such.wav");
        return assets::recordingPath(name);
    }, assets::kSampleRate);
    ASSERT_TRUE(audio.opened()) << audio.openError();
    EXPECT_FALSE(audio.play("NoSuchRecording", 1.0));
    EXPECT_FALSE(audio.play("Nowhere", 1.0));
    EXPECT_FALSE(audio.play("Nowhere", 1.0));
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_TRUE(audio.play("CardsPop", 1.0));
    audio.stopAll();
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceItStaysSilentAndNeverFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio(fromTheBuild(), assets::kSampleRate);
    EXPECT_FALSE(audio.opened());
    EXPECT_FALSE(audio.openError().empty());
    EXPECT_FALSE(audio.play("CompleteSFX", 1.0));
    EXPECT_FALSE(audio.preload("CompleteSFX"));
    audio.stopAll();
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_EQ(audio.loadedBytes(), 0u);
}

// What is written to standard error (the file descriptor itself, as a C library writes it) while
// `run` runs.
std::string standardErrorOf(const std::function<void()>& run) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string out;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) out += static_cast<char>(c);
    std::fclose(capture);
    return out;
}

// No sound card: the sound system's own library must not fill the terminal with its lines, since the
// app says in one line that it plays without sound.
TEST_F(SdlAudioTest, WithoutASoundCardTheSoundSystemWritesNothingOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "no-such-card", 1);  // ALSA's default device is then a card that is not there
    std::string why;
    const std::string written = standardErrorOf([&] {
        SdlAudio audio(fromTheBuild(), assets::kSampleRate);
        EXPECT_FALSE(audio.opened());
        why = audio.openError();
    });
    unsetenv("ALSA_CARD");
    EXPECT_EQ(written, "");
    EXPECT_FALSE(why.empty());
}

} // namespace
} // namespace qv::test
