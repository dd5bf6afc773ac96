// Which sound a bank says: the one it started last, for as long as its recording plays (the block
// ends long before), until a stop-all or the bank's next sound; a key lights by this.

#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr std::string_view kPairs = "allDoubleSounds";
constexpr std::string_view kCH = "soundSFX_CH";
constexpr std::string_view kSH = "soundSFX_SH";

bool says(SoundRig& rig, std::string_view bank, std::string_view label) {
    return rig.voices.says(rig.runtime().root(), bank, label);
}

TEST(BankVoices, TheLastSoundIsSaidUntilItsRecordingEndsLongAfterTheBankRests) {
    SoundRig rig;
    rig.hp.audio.setLength("SFXsound_CH", 20);
    EXPECT_FALSE(says(rig, kPairs, kCH));
    rig.ask(kPairs, kCH);
    EXPECT_TRUE(says(rig, kPairs, kCH));
    EXPECT_FALSE(says(rig, kPairs, kSH));
    rig.tick(8);
    EXPECT_EQ(rig.bank(kPairs).frame(), 5) << "the bank rests";
    EXPECT_TRUE(says(rig, kPairs, kCH)) << "while its recording still plays";
    rig.tick(11);
    EXPECT_TRUE(says(rig, kPairs, kCH));
    rig.tick();
    EXPECT_FALSE(says(rig, kPairs, kCH)) << "the recording ended on its 20th tick";
    // Asked again, it is said again, for the whole of the new start.
    rig.ask(kPairs, kCH);
    rig.tick(19);
    EXPECT_TRUE(says(rig, kPairs, kCH));
    rig.tick();
    EXPECT_FALSE(says(rig, kPairs, kCH));
}

// What puts a sound out that is still playing, and what does not.
struct Then {
    const char* what;
    std::function<void(SoundRig&)> happen;
    bool stillSaid;
};

TEST(BankVoices, AStopAllOrTheBanksNextSoundPutsItOutAnotherBanksSoundDoesNot) {
    const Then cases[] = {
        {"every sound stopped", [](SoundRig& r) { r.runtime().deliver([&] { r.hp.audio.stopAll(); }); }, false},
        {"the bank's next sound, both heard", [](SoundRig& r) { r.ask(kPairs, kSH); }, false},
        {"a click of the effects player", [](SoundRig& r) { r.ask("", "Click"); }, true},
        {"a letter's name", [](SoundRig& r) { r.ask("mySoundsA_Z", "soundSFX_highC"); }, true},
        {"the same sound again, over the first", [](SoundRig& r) { r.ask(kPairs, kCH); }, true},
    };
    for (const Then& c : cases) {
        SoundRig rig;
        rig.hp.audio.setLength("SFXsound_CH", 30);
        rig.ask(kPairs, kCH);
        rig.tick(3);
        c.happen(rig);
        EXPECT_EQ(says(rig, kPairs, kCH), c.stillSaid) << c.what;
        rig.tick(2);
        EXPECT_EQ(says(rig, kPairs, kCH), c.stillSaid) << c.what;
    }
    SoundRig rig;
    rig.ask(kPairs, kCH);
    rig.ask(kPairs, kSH);
    EXPECT_TRUE(says(rig, kPairs, kSH)) << "the next sound is said in its turn";
    EXPECT_EQ(rig.startedRecordings(), (std::vector<std::string>{"SFXsound_CH", "SFXsound_SH"}));
}

TEST(BankVoices, ASoundThatFoundNoChannelIsNotSaidAndAnEndedOneFreesItsChannel) {
    SoundRig rig;
    rig.hp.audio.setChannelCap(1);
    rig.hp.audio.setLength("BubblePopSound", 2);
    rig.ask("", "Click");
    rig.ask(kPairs, kCH);
    EXPECT_EQ(rig.startedRecordings(), (std::vector<std::string>{"BubblePopSound"}));
    EXPECT_FALSE(says(rig, kPairs, kCH));
    rig.tick(2);
    rig.ask(kPairs, kSH);
    EXPECT_TRUE(says(rig, kPairs, kSH)) << "the click is over, its channel free";
}

TEST(BankVoices, NothingIsSaidOffTheStageOrByABankThatIsNotThere) {
    SoundRig rig;
    rig.ask(kPairs, kCH);
    EXPECT_FALSE(says(rig, "noSuchBank", kCH));
    EXPECT_FALSE(says(rig, kPairs, "soundSFX_XX"));
    Runtime bare(rig.library(), "TestRoot_1");  // no services
    bare.start();
    EXPECT_FALSE(rig.voices.says(bare.root(), kPairs, kCH));
}

} // namespace
} // namespace qv::test
