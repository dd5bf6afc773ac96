// Every label of every bank: the request starts the right recording at the effects volume, and the
// bank comes back to rest on time (eight frames after the request; the card game's waiting labels
// start their recording thirteen frames after it and rest seventeen after).

#include "sound/bank_tables.h"
#include "sound/sound_bank.h"
#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

// Turns the sound tables into one list of cases and runs them in turn on a single rig, counting
// ticks from each request to the recording's start and to the bank's return to frame 5. Because
// the rig is shared, each case must find its bank resting, and it compares the start log with the
// length it had before. Another test makes its requests from inside a tick and expects the same
// counts, and the last one checks visibility.
struct LabelCase {
    std::string bank;  // instance on the player; "" is the player itself
    std::string label;
    std::string recording;
    bool delayed;
};

std::vector<LabelCase> everyLabel() {
    std::vector<LabelCase> out;
    for (const auto& s : sound::kPlayerSounds) out.push_back({"", std::string(s.label), std::string(s.recording), false});
    for (const auto& b : sound::kTableBanks) {
        for (const auto& s : b.sounds)
            out.push_back({std::string(b.instance), std::string(s.label), std::string(s.recording), false});
        for (const auto& s : b.delayed)
            out.push_back({std::string(b.instance), std::string(s.label), std::string(s.recording), true});
    }
    for (const auto& s : sound::wordBankSounds())
        out.push_back({std::string(sound::kWordBank), std::string(s.label), std::string(s.recording), false});
    return out;
}

// Both checks are needed: a bank on frame 5 that still plays would move on with the next tick.
void expectResting(Clip& bank, const std::string& what) {
    EXPECT_EQ(bank.frame(), 5) << what;
    EXPECT_FALSE(bank.playing()) << what;
}

TEST(BankTiming, EveryLabelPlaysItsRecordingAtTheVolumeAndComesToRestOnTime) {
    SoundRig rig;
    rig.setVolumeText("0.5");
    const auto cases = everyLabel();
    // The addends come to 425. Without this check a label lost from a table would only shorten the
    // loop; adding a label means raising the count here.
    ASSERT_EQ(cases.size(), 4u + 26 + 30 + 9 + 17 + 26 + 26 + 8 + 279);
    for (const auto& c : cases) {
        const std::string what = (c.bank.empty() ? "myGameSound" : c.bank) + " " + c.label;
        Clip& bank = rig.bank(c.bank);
        expectResting(bank, what + " before");
        const std::size_t before = rig.starts().size();
        const auto asked = rig.now();
        rig.ask(c.bank, c.label);
        EXPECT_EQ(bank.label(), c.label) << what;
        const int startAfter = c.delayed ? 13 : 0;
        const int restAfter = c.delayed ? 17 : 8;
        // The checks come before the tick, so t is the number of ticks since the request. A label
        // without delay must have started at t = 0, within the request itself; a delayed one must
        // show no start for t = 0 to 12 and one at t = 13.
        for (int t = 0; t < restAfter; ++t) {
            if (t == startAfter) {
                // Has to be fatal: without a new start, back() would give an earlier case's entry,
                // or be undefined on an empty log.
                ASSERT_EQ(rig.starts().size(), before + 1) << what << " after " << t << " ticks";
                const auto& s = rig.starts().back();
                EXPECT_EQ(s.recording, c.recording) << what;
                EXPECT_EQ(s.volume, 0.5) << what;
                EXPECT_EQ(s.tick, asked + static_cast<std::uint64_t>(startAfter)) << what;
            } else if (t < startAfter) {
                EXPECT_EQ(rig.starts().size(), before) << what << " started early, after " << t << " ticks";
            }
            EXPECT_NE(bank.frame(), 5) << what << " at rest early, after " << t << " ticks";
            rig.tick();
        }
        expectResting(bank, what + " on time");
        rig.tick();
        expectResting(bank, what + " one frame later");
        EXPECT_EQ(rig.starts().size(), before + 1) << what;
    }
}

TEST(BankTiming, ARequestFromAFrameActionInsideATickKeepsTheSameCount) {
    SoundRig rig;
    rig.askDuringNextTick({[](Clip& c) { c.root().at("myGameSound/mySoundsA_Z").gotoAndPlay("soundSFX_highQ"); },
                           [](Clip& c) { c.root().at("myGameSound/myCardsSound").gotoAndPlay("Yes"); }});
    // The helper has already run the tick in which the requests were made, so now() is that tick
    // and the count starts at 0 here.
    const auto asked = rig.now();
    ASSERT_EQ(rig.starts().size(), 1u);
    EXPECT_EQ(rig.starts()[0].recording, "SFXsound_highQ");
    EXPECT_EQ(rig.starts()[0].tick, asked);
    rig.tick(7);
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 4);
    rig.tick();
    EXPECT_EQ(rig.bank("mySoundsA_Z").frame(), 5);
    // Eight ticks have passed, so these four bring the count to 12, the last tick without the card
    // sound.
    rig.tick(4);
    ASSERT_EQ(rig.starts().size(), 1u);
    rig.tick();
    ASSERT_EQ(rig.starts().size(), 2u);
    EXPECT_EQ(rig.starts()[1].recording, "YouWin");
    EXPECT_EQ(rig.starts()[1].tick, asked + 13);
    rig.tick(3);
    EXPECT_EQ(rig.bank("myCardsSound").frame(), 4);
    rig.tick();
    EXPECT_EQ(rig.bank("myCardsSound").frame(), 5);
    EXPECT_FALSE(rig.bank("myCardsSound").playing());
}

TEST(BankTiming, ThePlayerHidesItselfEachTimeItPassesFrameOneAndTheBanksStayVisible) {
    SoundRig rig;
    Clip& player = rig.player();
    EXPECT_FALSE(player.visible());
    for (const auto& b : sound::kTableBanks) EXPECT_TRUE(rig.bank(b.instance).visible()) << b.instance;
    // The player is already hidden once the rig has started, so unless it is shown first the final
    // check would prove nothing.
    player.setVisible(true);
    rig.ask("", "Click");
    rig.tick(4);  // the return frame sends it back to frame 1
    EXPECT_EQ(player.frame(), 1);
    EXPECT_FALSE(player.visible());
}

} // namespace
} // namespace qv::test
