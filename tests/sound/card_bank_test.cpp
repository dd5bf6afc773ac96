// The card game's bank: the pop sounds at once; every other label waits thirteen frames, and any
// request during the wait takes its place.

#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Recordings = std::vector<std::string>;
constexpr std::string_view kCards = "myCardsSound";

Clip& cards(SoundRig& rig) { return rig.bank(kCards); }

// Counts from the current tick and pins the return exactly: not at rest after ticks - 1, at rest
// after ticks. Needs ticks to be at least 1.
void expectRestAfter(SoundRig& rig, int ticks) {
    rig.tick(ticks - 1);
    EXPECT_NE(cards(rig).frame(), 5);
    rig.tick();
    EXPECT_EQ(cards(rig).frame(), 5);
    EXPECT_FALSE(cards(rig).playing());
}

TEST(CardBank, ACheerThenTheWrongPairSoundFiveFramesLaterGivesOnlyTheWrongPairSound) {
    SoundRig rig;
    const auto first = rig.now();
    rig.ask(kCards, "HaHa");
    rig.tick(5);
    rig.ask(kCards, "OhNO");
    // Runs past tick 13, where the cheer would have sounded, and tick 18 (5 + 13), where the
    // second request does.
    rig.tick(30);
    ASSERT_EQ(rig.startedRecordings(), (Recordings{"ohNO"}));
    EXPECT_EQ(rig.starts()[0].tick, first + 18);
}

TEST(CardBank, TheWinSoundAskedOnTwoFramesInARowIsHeardOnce) {
    SoundRig rig;
    rig.ask(kCards, "youHaveWon");
    rig.tick();
    const auto second = rig.now();
    rig.ask(kCards, "youHaveWon");
    // Reaches tick 13 of the first request, which is only tick 12 of the second: silence here
    // shows that the second request began the wait anew.
    rig.tick(12);
    EXPECT_TRUE(rig.starts().empty());
    rig.tick();
    ASSERT_EQ(rig.startedRecordings(), (Recordings{"youWinSound"}));
    EXPECT_EQ(rig.starts()[0].tick, second + 13);
    rig.tick(30);
    EXPECT_EQ(rig.starts().size(), 1u);
}

TEST(CardBank, APopDuringACheersWaitIsHeardAtOnceAndTheCheerNever) {
    SoundRig rig;
    rig.ask(kCards, "Excellent");
    rig.tick(7);
    rig.ask(kCards, "soundSFX_Click");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"CardsPop"}));
    // The cheer was due six ticks after the pop (7 + 6 = 13), so it would fall within these eight.
    expectRestAfter(rig, 8);
    rig.tick(30);
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"CardsPop"}));
}

TEST(CardBank, StoppingEverySoundDuringAWaitDoesNotCancelIt) {
    SoundRig rig;
    rig.ask(kCards, "Wonderful");
    rig.tick(6);
    // Stops only what the audio is playing; the wait runs in the bank's own frames and goes on
    // from tick 6 to 13.
    rig.hp.audio.stopAll();
    rig.tick(7);
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"YouWin"}));
}

TEST(CardBank, AWaitingLabelAskedOnTheWayBackToRestSoundsThirteenLaterAndRestsSeventeenLater) {
    SoundRig rig;
    rig.ask(kCards, "soundSFX_Click");
    rig.tick(6);
    // Four ticks took the bank back to frame 1 and two more to frame 3, so the next request comes
    // before it rests.
    ASSERT_EQ(cards(rig).frame(), 3);
    const auto asked = rig.now();
    rig.ask(kCards, "theBest");
    EXPECT_EQ(cards(rig).frame(), 61);
    rig.tick(13);
    ASSERT_EQ(rig.startedRecordings(), (Recordings{"CardsPop", "YouWin"}));
    EXPECT_EQ(rig.starts()[1].tick, asked + 13);
    expectRestAfter(rig, 4);
}

TEST(CardBank, AWaitingLabelAskedWithAJumpThatStopsStillWaitsAndSounds) {
    SoundRig rig;
    rig.askStopped(kCards, "OhNO");
    // A stopped bank would never reach the start of its recording, so landing on the label has to
    // set it playing again.
    EXPECT_TRUE(cards(rig).playing());
    rig.tick(13);
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"ohNO"}));
    expectRestAfter(rig, 4);
}

TEST(CardBank, TwoRequestsInOneFrameTheLaterDecides) {
    struct Case {
        std::string first;
        std::string second;
        Recordings heardAtOnce;
        Recordings heardInTheEnd;
    };
    const std::vector<Case> cases{
        {"soundSFX_Click", "HaHa", {"CardsPop"}, {"CardsPop", "YouWin"}},
        {"Yes", "soundSFX_Click", {"CardsPop"}, {"CardsPop"}},
        {"HaHa", "Excellent", {}, {"Excellent"}},
    };
    for (const auto& c : cases) {
        SoundRig rig;
        // The steps run in this call's own tick, so their references to c are not used after the
        // loop pass.
        rig.askDuringNextTick({[&](Clip& k) { k.root().at("myGameSound/myCardsSound").gotoAndPlay(c.first); },
                               [&](Clip& k) { k.root().at("myGameSound/myCardsSound").gotoAndPlay(c.second); }});
        const auto asked = rig.now();
        EXPECT_EQ(rig.startedRecordings(), c.heardAtOnce) << c.first << " then " << c.second;
        rig.tick(40);
        EXPECT_EQ(rig.startedRecordings(), c.heardInTheEnd) << c.first << " then " << c.second;
        // Only a case with a delayed sound gains an entry later. For Yes then the pop both lists
        // hold one, and back() would be the pop, started at asked and not at asked + 13.
        if (c.heardInTheEnd.size() > c.heardAtOnce.size()) {
            EXPECT_EQ(rig.starts().back().tick, asked + 13) << c.first << " then " << c.second;
        }
    }
}

TEST(CardBank, TheWaitingSoundTakesTheVolumeAsItStandsWhenItStarts) {
    SoundRig rig;
    rig.setVolumeText("0.25");
    rig.ask(kCards, "HaHa");
    rig.tick(5);
    rig.setVolumeText("0.75");
    // 5 + 8 = 13 ticks: the start comes after the change, so it takes 0.75 and not the 0.25 set at
    // the request.
    rig.tick(8);
    ASSERT_EQ(rig.starts().size(), 1u);
    EXPECT_EQ(rig.starts()[0].volume, 0.75);
}

TEST(CardBank, FourCheersShareOneRecordingAndExcellentHasItsOwn) {
    SoundRig rig;
    for (const char* label : {"HaHa", "Wonderful", "theBest", "Yes", "Excellent"}) {
        rig.ask(kCards, label);
        // Covers the start at 13 and the return to rest at 17; asking for the next label before
        // tick 13 would replace this one unheard.
        rig.tick(17);
    }
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"YouWin", "YouWin", "YouWin", "YouWin", "Excellent"}));
}

} // namespace
} // namespace qv::test
