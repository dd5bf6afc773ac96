// How requests and recordings overlap on the banks built on the template: a new request is served at
// once from any frame, never cuts what is sounding, and the bank rests eight frames after the last.

#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Recordings = std::vector<std::string>;

// After `ticks` more ticks the bank is at rest, and not one tick before.
void expectRestAfter(SoundRig& rig, std::string_view bank, int ticks) {
    // From a label on frame 6 the ticks visit 7, 8 and 9, the fourth lands on frame 1 and the
    // eighth on frame 5. Seven ticks therefore leave the bank on frame 4, still playing.
    rig.tick(ticks - 1);
    EXPECT_NE(rig.bank(bank).frame(), 5);
    EXPECT_TRUE(rig.bank(bank).playing());
    rig.tick();
    EXPECT_EQ(rig.bank(bank).frame(), 5);
    EXPECT_FALSE(rig.bank(bank).playing());
}

TEST(BankOverlap, TwoClicksTwoFramesApartAreBothHeardAndRestCountsFromTheSecond) {
    SoundRig rig;
    rig.ask("", "Click");
    rig.tick(2);
    rig.ask("", "Click");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"BubblePopSound", "BubblePopSound"}));
    // The first click alone would have brought rest 6 ticks from here, so the full 8 show that the
    // second request started the block afresh.
    expectRestAfter(rig, "", 8);
    EXPECT_TRUE(rig.hp.trace.matching("stop-all").empty());
}

TEST(BankOverlap, AnotherLabelLeavesTheEarlierBlockAndBothRecordingsSound) {
    SoundRig rig;
    rig.ask("", "sfComplete");
    // This block starts on frame 16, so three ticks reach 19, one short of the frame 20 that sends
    // the player back.
    rig.tick(3);
    rig.ask("", "Click");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"CompleteSFX", "BubblePopSound"}));
    // The rest of the "sfComplete" block, its return frame included, never runs.
    EXPECT_EQ(rig.player().frame(), 6);
    expectRestAfter(rig, "", 8);
}

TEST(BankOverlap, EachBankRunsItsOwnTimeline) {
    SoundRig rig;
    rig.ask("", "Click");
    rig.tick(2);
    rig.ask("mySoundsA_Z", "soundSFX_highB");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"BubblePopSound", "SFXsound_highB"}));
    EXPECT_EQ(rig.player().frame(), 8);
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 11);
    EXPECT_EQ(rig.bank("SoundsOfA_Z").frame(), 5);
    // A letter's name and its sound in the same frame: both at once.
    rig.ask("SoundsOfA_Z", "soundSFX_B");
    EXPECT_EQ(rig.starts().back().recording, "SFXsound_B");
    EXPECT_EQ(rig.starts().back().tick, rig.starts()[1].tick);
    // These make eight ticks for the player, which rests, but only six for the letter bank: 12,
    // 13, 14, then 1, 2 and 3.
    rig.tick(6);
    EXPECT_EQ(rig.player().frame(), 5);
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 3);
    rig.tick(2);
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 5);
}

TEST(BankOverlap, ARequestOnTheWayBackToRestIsServedAtOnce) {
    SoundRig rig;
    rig.ask("allDoubleSounds", "soundSFX_AR");
    EXPECT_EQ(rig.bank("allDoubleSounds").frame(), 86);
    // Three ticks reach frame 89, the fourth lands on 1 and the sixth on 3, so the next request
    // finds the bank past its block but not yet at rest.
    rig.tick(6);
    ASSERT_EQ(rig.bank("allDoubleSounds").frame(), 3);
    rig.ask("allDoubleSounds", "soundSFX_CH");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"SFXsound_AR", "SFXsound_CH"}));
    EXPECT_EQ(rig.bank("allDoubleSounds").frame(), 46);
    expectRestAfter(rig, "allDoubleSounds", 8);
}

TEST(BankOverlap, TheSameLabelAgainWhileItsBlockRunsStartsItOverTheFirst) {
    SoundRig rig;
    rig.ask("allDoubleSounds", "soundSFX_SH");
    // Ticks between the two requests make them separate starts; within one frame the same pair
    // would sound once.
    rig.tick(2);
    rig.ask("allDoubleSounds", "soundSFX_SH");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"SFXsound_SH", "SFXsound_SH"}));
    expectRestAfter(rig, "allDoubleSounds", 8);
}

TEST(BankOverlap, TheSameLabelTwiceInOneFrameStartsOnce) {
    SoundRig rig;
    rig.askDuringNextTick({[](Clip& c) { c.root().child("myGameSound").gotoAndPlay("BalloonPop"); },
                           [](Clip& c) { c.root().child("myGameSound").gotoAndPlay("BalloonPop"); }});
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"BubblePopSound"}));
    expectRestAfter(rig, "", 8);
}

TEST(BankOverlap, AJumpThatStopsStillPlaysAndComesToRest) {
    SoundRig rig;
    rig.askStopped("NumberSounds", "Number9");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"Nine"}));
    // A playhead left stopped on the label's frame would never get back to rest, so the bank has
    // to be running again right after the request.
    EXPECT_TRUE(rig.bank("NumberSounds").playing());
    expectRestAfter(rig, "NumberSounds", 8);
}

TEST(BankOverlap, NoBankCutsASoundThatIsStillPlaying) {
    // One channel: while the first recording holds it, nothing else can start, however the banks move.
    SoundRig rig;
    rig.hp.audio.setChannelCap(1);
    rig.ask("myAnimalSounds", "soundSFX_Owl");
    // Twenty ticks are far more than the eight to rest, so the bank has gone through its whole
    // return while the owl still holds the channel. Had any bank stopped the sounds, the channel
    // would be free and one of the next two requests would show up as a start.
    rig.tick(20);
    EXPECT_EQ(rig.bank("myAnimalSounds").frame(), 5);
    rig.ask("SoundsOfWords", "sfZebra");
    rig.ask("", "Click");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"Owl"}));
    EXPECT_TRUE(rig.hp.trace.matching("stop-all").empty());
}

TEST(BankOverlap, StoppingEverySoundMidBlockLeavesTheBankOnTimeAndTheNextRequestPlays) {
    SoundRig rig;
    rig.hp.audio.setChannelCap(1);
    rig.ask("SoundsOfWords", "sfApple");
    rig.tick(2);
    rig.hp.audio.stopAll();
    EXPECT_EQ(rig.bank("SoundsOfWords").frame(), 8);
    // Two of the block's eight ticks are spent, which leaves six: the timeline takes no notice of
    // the sound being gone.
    expectRestAfter(rig, "SoundsOfWords", 6);
    // With a single channel this can start only because the stop-all released it.
    rig.ask("SoundsOfWords", "sfQueen");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"Apple", "Queen"}));
    expectRestAfter(rig, "SoundsOfWords", 8);
}

TEST(BankOverlap, TheLastBlockOfABankReturnsToRestLikeAnyOther) {
    SoundRig rig;
    rig.ask("SoundsOfA_Z", "soundSFX_Z");
    rig.ask("mySoundsA_Z", "soundSFX_highZ");
    rig.ask("myAnimalSounds", "soundSFX_WoodPecker");
    EXPECT_EQ(rig.bank("SoundsOfA_Z").frame(), 131);
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 131);
    EXPECT_EQ(rig.bank("myAnimalSounds").frame(), 151);
    // The fourth tick steps onto the last frame, 135 or 155, and has to land on frame 1 within
    // that same tick. A timeline that merely looped at its end would get there a tick later and
    // rest late.
    rig.tick(4);
    EXPECT_EQ(rig.bank("SoundsOfA_Z").frame(), 1);
    EXPECT_EQ(rig.bank("myAnimalSounds").frame(), 1);
    rig.tick(4);
    EXPECT_EQ(rig.bank("SoundsOfA_Z").frame(), 5);
    EXPECT_EQ(rig.bank("myAnimalSounds").frame(), 5);
}

} // namespace
} // namespace qv::test
