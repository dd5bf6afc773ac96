// The desktop audio on SDL's dummy driver, playing the recordings the build made.

#include "assets/recordings.h"
#include "platform/desktop/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
    SdlAudio audio(fromTheBuild());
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

TEST_F(SdlAudioTest, WhenEveryChannelIsBusyTheNextSoundDoesNotStart) {
    SdlAudio audio(fromTheBuild());
    ASSERT_TRUE(audio.opened()) << audio.openError();
    for (int i = 0; i < SdlAudio::kChannels; ++i) ASSERT_TRUE(audio.play("CompleteSFX", 1.0)) << i;
    EXPECT_EQ(audio.playingCount(), SdlAudio::kChannels);
    EXPECT_FALSE(audio.play("BubblePopSound", 1.0));
    EXPECT_EQ(audio.playingCount(), SdlAudio::kChannels);
    audio.stopAll();
    EXPECT_TRUE(audio.play("BubblePopSound", 1.0));
    audio.stopAll();
}

TEST_F(SdlAudioTest, UnknownOrMissingRecordingsPlayNothing) {
    SdlAudio audio([](std::string_view name) -> std::optional<std::filesystem::path> {
        if (name == "Nowhere") return std::filesystem::path(assets::recordingsFolder() / "no/such.wav");
        return assets::recordingPath(name);
    });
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
    SdlAudio audio(fromTheBuild());
    EXPECT_FALSE(audio.opened());
    EXPECT_FALSE(audio.openError().empty());
    EXPECT_FALSE(audio.play("CompleteSFX", 1.0));
    EXPECT_FALSE(audio.preload("CompleteSFX"));
    audio.stopAll();
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_EQ(audio.loadedBytes(), 0u);
}

} // namespace
} // namespace qv::test
