// A stop-all between two requests for one label in one frame: the later request is heard, on the
// effects player and on every bank; without a stop-all between them the label sounds once.

#include "tests/sound/sound_rig.h"

#include "sound/bank_tables.h"
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

using Recordings = std::vector<std::string>;

struct BankLabel {
    std::string instance;  // "" for the effects player itself
    std::string label;
    std::string recording;
};

// The first immediate sound of the player and of every bank beneath it.
std::vector<BankLabel> everyBank() {
    std::vector<BankLabel> out{{"", std::string(sound::kPlayerSounds[0].label),
                                std::string(sound::kPlayerSounds[0].recording)}};
    for (const auto& b : sound::kTableBanks)
        out.push_back({std::string(b.instance), std::string(b.sounds[0].label), std::string(b.sounds[0].recording)});
    const auto words = sound::wordBankSounds();
    out.push_back(
        {std::string(sound::kWordBank), std::string(words[0].label), std::string(words[0].recording)});
    return out;
}

// One frame's worth of steps between two ticks: 'r' asks for the label, 's' stops every sound.
void runBetweenTicks(SoundRig& rig, const BankLabel& b, std::string_view steps) {
    rig.runtime().deliver([&] {
        for (char step : steps) {
            if (step == 's') rig.hp.audio.stopAll();
            else rig.bank(b.instance).gotoAndPlay(b.label);
        }
    });
}

TEST(BankStopAll, TheRequestAfterAStopAllInTheSameFrameIsHeardOnEveryBank) {
    const struct {
        const char* steps;
        int starts;
    } plans[] = {
        {"r", 1},    {"rr", 1},   {"rsr", 2},    {"srr", 1},  {"rsrr", 2},
        {"rsrsr", 3}, {"rrsr", 2}, {"rss", 1},    {"rssr", 2}, {"sr", 1},
    };
    for (const BankLabel& b : everyBank()) {
        for (const auto& p : plans) {
            SoundRig rig;
            runBetweenTicks(rig, b, p.steps);
            EXPECT_EQ(rig.startedRecordings(), Recordings(static_cast<std::size_t>(p.starts), b.recording))
                << "bank \"" << b.instance << "\" steps " << p.steps;
            // However many starts, the block runs once: at rest eight frames after the requests.
            rig.tick(7);
            EXPECT_NE(rig.bank(b.instance).frame(), sound::kRestFrame) << b.instance << " " << p.steps;
            rig.tick();
            EXPECT_EQ(rig.bank(b.instance).frame(), sound::kRestFrame) << b.instance << " " << p.steps;
        }
    }
}

TEST(BankStopAll, RequestsMadeInsideATickFollowTheSameRule) {
    SoundRig rig;
    auto ask = [](Clip& c) { c.root().child("myGameSound").child("myAnimalSounds").gotoAndPlay("soundSFX_Owl"); };
    auto stopAll = [&rig](Clip&) { rig.hp.audio.stopAll(); };
    rig.askDuringNextTick({ask, stopAll, ask, ask});
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"Owl", "Owl"}));
}

TEST(BankStopAll, AStopAllInAnEarlierFrameChangesNothingLater) {
    SoundRig rig;
    rig.ask("mySoundsA_Z", "soundSFX_highB");
    rig.hp.audio.stopAll();
    rig.tick();
    rig.ask("mySoundsA_Z", "soundSFX_highB");
    rig.ask("mySoundsA_Z", "soundSFX_highB");
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"SFXsound_highB", "SFXsound_highB"}));
}

TEST(BankStopAll, AWaitingCheerAskedAgainAfterAStopAllSoundsOnceOnTime) {
    SoundRig rig;
    runBetweenTicks(rig, {"myCardsSound", "Excellent", "Excellent"}, "rsr");
    const auto asked = rig.now();
    rig.tick(13);
    EXPECT_EQ(rig.startedRecordings(), (Recordings{"Excellent"}));
    EXPECT_EQ(rig.starts().back().tick, asked + 13);
    rig.tick(4);
    EXPECT_EQ(rig.bank("myCardsSound").frame(), sound::kRestFrame);
}

} // namespace
} // namespace qv::test
