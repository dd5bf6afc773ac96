// The shape of every bank: its labels, where they stand, where it ends, and that each recording it
// names is one the build makes.

#include "assets/recordings.h"
#include "sound/bank_tables.h"
#include "sound/sound_bank.h"
#include "sound/sound_library.h"
#include "tests/sound/sound_rig.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qv::test {
namespace {

// What a bank is expected to look like. Five opening frames and five per label make `lastFrame` 5
// * labels + 5, so 26 labels give 135. The card bank differs: a click block and an empty one end
// at 15, and seven cheers of fifteen frames bring it to 120.
struct Shape {
    std::string instance;  // "" is the player
    std::string type;
    std::size_t labels;
    int lastFrame;
};

// The numbers are written out rather than computed from the sound tables, so a label lost from a
// table or added to it fails here.
TEST(BankTables, LabelCountsAndLastFramesPerBank) {
    const std::vector<Shape> shapes{
        {"", "_1Master_SoundMovie_4", 4, 25},
        {"mySoundsA_Z", "SoundA_ZLetters_12", 26, 135},
        {"SoundsOfA_Z", "SoundA_ZSounds_11", 26, 135},
        {"allDoubleSounds", "SoundA_ZDoubleSounds_7", 17, 90},
        {"SoundsOfWords", "AllAlphabetWords_9", 26, 135},
        {"myAnimalSounds", "AllAnimalSounds_6", 30, 155},
        {"NumberSounds", "AllNumberSounds_10", 9, 50},
        {"myCardsSound", "SoundCardGame_5", 8, 120},
        {"allMyWords", "AllSpellingWords_8", 279, 5 * 279 + 5},
    };
    SoundRig rig;
    EXPECT_TRUE(rig.library().problems().empty());
    for (const auto& s : shapes) {
        Clip& bank = rig.bank(s.instance);
        EXPECT_EQ(bank.type().name(), s.type) << s.instance;
        EXPECT_EQ(bank.type().labels().size(), s.labels) << s.type;
        EXPECT_EQ(bank.frameCount(), s.lastFrame) << s.type;
    }
    // The eight banks, and nothing else, under the player.
    EXPECT_EQ(rig.player().children().size(), 8u);
    EXPECT_STREQ(sound::kEffectsPlayerType, "_1Master_SoundMovie_4");
}

TEST(BankTables, LabelsStandOnTheFramesOfTheirBlocks) {
    struct Spot {
        std::string type;
        std::string label;
        int frame;
    };
    // In the banks of plain five-frame blocks, label n, counted from 1, stands on frame 5n + 1:
    // "soundSFX_highR" is the 18th, so 91. In the card bank the cheers start on 16 and follow
    // every fifteen frames, up to 106.
    const std::vector<Spot> spots{
        {"_1Master_SoundMovie_4", "Click", 6},
        {"_1Master_SoundMovie_4", "newSemiComplete", 11},
        {"_1Master_SoundMovie_4", "sfComplete", 16},
        {"_1Master_SoundMovie_4", "BalloonPop", 21},
        {"SoundA_ZLetters_12", "soundSFX_highA", 6},
        {"SoundA_ZLetters_12", "soundSFX_highR", 91},
        {"SoundA_ZSounds_11", "soundSFX_Z", 131},
        {"SoundA_ZDoubleSounds_7", "soundSFX_CK", 6},
        {"SoundA_ZDoubleSounds_7", "soundSFX_QU", 61},
        {"SoundA_ZDoubleSounds_7", "soundSFX_AR", 86},
        {"AllAlphabetWords_9", "sfPen", 81},
        {"AllAnimalSounds_6", "soundSFX_Lapwing", 96},
        {"AllAnimalSounds_6", "soundSFX_WoodPecker", 151},
        {"AllNumberSounds_10", "Number9", 46},
        {"SoundCardGame_5", "soundSFX_Click", 6},
        {"SoundCardGame_5", "HaHa", 16},
        {"SoundCardGame_5", "Excellent", 31},
        {"SoundCardGame_5", "Wonderful", 46},
        {"SoundCardGame_5", "theBest", 61},
        {"SoundCardGame_5", "Yes", 76},
        {"SoundCardGame_5", "OhNO", 91},
        {"SoundCardGame_5", "youHaveWon", 106},
        {"AllSpellingWords_8", "sfxa", 6},
    };
    SoundRig rig;
    for (const auto& s : spots) {
        const auto f = rig.library().type(s.type).frameOf(s.label);
        // The next line reads the optional, so a missing label has to end the test here.
        ASSERT_TRUE(f.has_value()) << s.type << " " << s.label;
        EXPECT_EQ(*f, s.frame) << s.type << " " << s.label;
    }
    // The card bank's frames 11 to 15 are an empty block.
    const auto& card = rig.library().type("SoundCardGame_5");
    // Closing this gap would move "HaHa" from 16 to 11 and every later cheer with it.
    for (int f = 11; f <= 15; ++f) {
        EXPECT_EQ(card.labelAt(f), "") << f;
        EXPECT_EQ(card.actionAt(f), nullptr) << f;
    }
}

TEST(BankTables, PictureWordsAndAnimalCallsOfOneAnimalAreDifferentRecordings) {
    std::map<std::string, std::string> picture, call;
    // Cutting the "sf" prefix here and the nine characters of "soundSFX_" below leaves the bare
    // name, so both maps share their keys.
    for (const auto& s : sound::kPictureWords) picture[std::string(s.label.substr(2))] = s.recording;
    for (const auto& s : sound::kAnimalCalls) call[std::string(s.label.substr(9))] = s.recording;
    for (const char* animal : {"Cat", "Dog", "Elephant", "Gorilla", "Monkey"}) {
        EXPECT_EQ(picture.at(animal), std::string("my") + animal);
        EXPECT_EQ(call.at(animal), animal);
    }
    // The "my" is not limited to animals, nor is it on every picture word: "sfApple" plays plain
    // "Apple".
    EXPECT_EQ(picture.at("Pen"), "myPen");
}

TEST(BankTables, EveryRecordingABankNamesIsInTheRecordingTableAndEveryTableEntryIsUsed) {
    // A set, because labels may share a recording: "Click" and "BalloonPop" both play
    // "BubblePopSound".
    std::set<std::string> named;
    for (const auto& s : sound::kPlayerSounds) named.insert(std::string(s.recording));
    for (const auto& b : sound::kTableBanks) {
        for (const auto& s : b.sounds) named.insert(std::string(s.recording));
        // Sounds that start some frames into their block are listed apart; left out, their
        // recordings would look unused.
        for (const auto& s : b.delayed) named.insert(std::string(s.recording));
    }
    for (const auto& s : sound::wordBankSounds()) named.insert(std::string(s.recording));
    for (const auto& n : named) EXPECT_TRUE(assets::recordingFile(n).has_value()) << n;
    const auto names = assets::recordingNames();
    const std::set<std::string> table(names.begin(), names.end());
    // Building the set drops repeated names silently, so only the sizes can reveal one.
    EXPECT_EQ(table.size(), names.size()) << "a library name stands twice in the table";
    // Equality works both ways: the loop above names each missing recording, and this also catches
    // a table entry that no bank plays.
    EXPECT_EQ(table, named);
}

} // namespace
} // namespace qv::test
