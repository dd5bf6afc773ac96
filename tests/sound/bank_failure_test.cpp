// What goes wrong gracefully: an unknown label, volume texts of every kind, no free channel.

#include "sound/effects_volume.h"
#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Recordings = std::vector<std::string>;

TEST(BankFailure, AnUnknownLabelPlaysNothingEndsTheRequestingActionAndLeavesTheBankAsItWas) {
    SoundRig rig;
    rig.ask("mySoundsA_Z", "soundSFX_highC");
    rig.tick(2);
    const int frame = rig.bank("mySoundsA_Z").frame();
    bool wentOn = false;
    rig.askDuringNextTick({[&](Clip& c) {
        c.root().at("myGameSound/mySoundsA_Z").gotoAndPlay("soundSFX_highc");  // labels match whole and exactly
        wentOn = true;
    }});
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"SFXsound_highC"}));
    // It moved on by the tick only, still playing its block.
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), frame + 1);
    EXPECT_TRUE(rig.bank("mySoundsA_Z").playing());

    // At rest it stays at rest; a label of another bank is unknown here too.
    rig.tick(10);
    for (const char* label : {"sfxcat", "Click", "soundSFX_Bear", "Number0", "sfxa "}) {
        bool after = false;
        rig.runtime().deliver([&] {
            rig.bank("mySoundsA_Z").gotoAndPlay(label);
            after = true;
        });
        EXPECT_FALSE(after) << label;
        EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 5) << label;
        EXPECT_FALSE(rig.bank("mySoundsA_Z").playing()) << label;
    }
    EXPECT_EQ(rig.starts().size(), 1u);
    // Every refused request is logged with the label the bank lacks.
    std::vector<std::string> reasons;
    for (const AbortedAction& a : rig.takeAborts()) reasons.push_back(a.reason);
    const std::string bank = "root/myGameSound/mySoundsA_Z has no label ";
    EXPECT_EQ(reasons, (std::vector<std::string>{bank + "soundSFX_highc", bank + "sfxcat", bank + "Click",
                                                 bank + "soundSFX_Bear", bank + "Number0", bank + "sfxa "}));
}

TEST(BankFailure, TheVolumeIsTheHoldersTextAsTheSoundStarts) {
    struct Case {
        std::string text;
        double volume;
    };
    const std::vector<Case> cases{
        {"", 0.0},    {"0", 0.0},  {"0.5", 0.5},  {"1", 1.0},    {"0.25", 0.25},
        {"7", 1.0},   {"-2", 0.0}, {"abc", 1.0},  {"1e3", 1.0},  {" 0.5", 1.0},
    };
    SoundRig rig;
    for (const auto& c : cases) {
        rig.setVolumeText(c.text);
        // One bank of each kind: the player, a template bank, the spelling words.
        rig.ask("", "Click");
        rig.ask("myAnimalSounds", "soundSFX_Cow");
        rig.ask("allMyWords", "sfxcow");
        ASSERT_GE(rig.starts().size(), 3u);
        for (std::size_t i = rig.starts().size() - 3; i < rig.starts().size(); ++i)
            EXPECT_EQ(rig.starts()[i].volume, c.volume) << "\"" << c.text << "\" " << rig.starts()[i].recording;
        EXPECT_EQ(sound::volumeOfText(c.text), c.volume) << "\"" << c.text << "\"";
        rig.tick(8);
        rig.hp.audio.stopAll();
    }
}

TEST(BankFailure, AnEmptyVolumeStartsSilentAndTheBlockRunsAsUsual) {
    SoundRig rig;
    rig.setVolumeText("");
    rig.ask("NumberSounds", "Number3");
    ASSERT_EQ(rig.startedRecordings(), (Recordings{"Three"}));
    EXPECT_EQ(rig.starts()[0].volume, 0.0);
    rig.tick(8);
    EXPECT_EQ(rig.bank("NumberSounds").frame(), 5);
}

TEST(BankFailure, WithNoFreeChannelNothingStartsAndEveryBankStillRestsOnTime) {
    SoundRig rig;
    rig.hp.audio.setChannelCap(0);
    rig.ask("", "newSemiComplete");
    rig.ask("SoundsOfWords", "sfKite");
    rig.ask("allMyWords", "sfxkite");
    rig.ask("myCardsSound", "youHaveWon");
    rig.tick(8);
    EXPECT_EQ(rig.player().frame(), 5);
    EXPECT_EQ(rig.bank("SoundsOfWords").frame(), 5);
    EXPECT_EQ(rig.bank("allMyWords").frame(), 5);
    rig.tick(9);
    EXPECT_EQ(rig.bank("myCardsSound").frame(), 5);
    EXPECT_FALSE(rig.bank("myCardsSound").playing());
    EXPECT_TRUE(rig.starts().empty());
    EXPECT_TRUE(rig.hp.trace.matching("sound ").empty());
}

TEST(BankFailure, WithoutTheHolderNothingPlaysAndEveryBankStillComesToRest) {
    // The app's root always holds it; without it the volume path fails, which must not hang a bank.
    SoundRig rig(SoundRig::Holder::Absent);
    rig.ask("", "Click");
    rig.ask("myCardsSound", "OhNO");
    rig.tick(8);
    EXPECT_EQ(rig.player().frame(), 5);
    rig.tick(9);
    EXPECT_EQ(rig.bank("myCardsSound").frame(), 5);
    EXPECT_FALSE(rig.bank("myCardsSound").playing());
    EXPECT_TRUE(rig.starts().empty());
    // Each sound frame's start is what ends, on the frame that would have sounded.
    EXPECT_EQ(rig.takeAborts(), (std::vector<AbortedAction>{{4, "root/myGameSound", 6, "no PlayerInfoHolder in root"},
                                                            {17, "root/myGameSound/myCardsSound", 104,
                                                             "no PlayerInfoHolder in root"}}));
}

} // namespace
} // namespace qv::test
