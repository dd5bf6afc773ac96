// The word table as the word clips read it: each row's cubes and frames, the clip types they make,
// and the 38 cube kinds.

#include "tests/words/words_fixture.h"

#include "spelling/words/cube_table.h"
#include "spelling/words/word_clip.h"
#include "spelling/words/word_plan.h"
#include "spelling/words/words_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace qv::words::test {
namespace {

// A plan's cubes as "place kind" pairs: "1SH 3E".
std::string placesOf(const WordPlan& plan) {
    // The place is that of the cube's first letter in the word, not the cube's rank, so a pair
    // leaves a gap after it: chat gives "1CH 3A 4T".
    std::ostringstream out;
    for (int i = 0; i < plan.cubeCount; ++i) {
        const PlacedCube& c = plan.cubes[static_cast<std::size_t>(i)];
        out << (i ? " " : "") << c.place << c.kind;
    }
    return out.str();
}

// What one word's plan must come to: its cubes as placesOf writes them, the frame where the sound
// pass starts and the finish frame.
struct Spelled {
    const char* word;
    const char* cubes;
    int soundFrom;
    int finish;
    // Zero means that no class name is given for the word, and the test then skips that check.
    int serial = 0;  // where the class name is given
};

// clang-format off
const Spelled kSpelled[] = {
    // The worked plans, the two exceptions and the told rows of levels 1 to 50.
    {"a", "1A", 18, 41, 185},
    {"cup", "1C 2U 3P", 20, 42, 338},
    {"by", "1B 2Y", 19, 42},
    {"stamp", "1S 2T 3A 4M 5P", 20, 42},
    {"at", "1A 2T", 19, 43},
    {"fin", "1F 2I 3N", 19, 42},
    {"or", "1OR", 18, 40},
    {"her", "1H 2ER", 19, 40},
    {"zoo", "1Z 2OO", 19, 40},
    {"bee", "1B 2EE", 19, 40},
    {"see", "1S 2EE", 19, 40},
    {"she", "1SH 3E", 19, 40},
    {"chat", "1CH 3A 4T", 19, 40},
    {"bar", "1B 2AR", 19, 40},
    {"car", "1C 2AR", 19, 40},
    {"far", "1F 2AR", 19, 40},
    {"with", "1W 2I 3TH", 19, 40},
    {"book", "1B 2OO 4K", 19, 40},
    {"cook", "1C 2OO 4K", 19, 40},
    {"took", "1T 2OO 4K", 19, 40},
    {"said", "1S 2AI 4D", 19, 40},
    {"are", "1AR 3E", 19, 40},
    {"jar", "1J 2AR", 19, 40},
    {"tar", "1T 2AR", 19, 40},
    {"egg", "1E 2G 3G", 20, 42},
    {"here", "1H 2ER 4E", 19, 40},
    {"there", "1TH 3ER 5E", 18, 38},
    {"tie", "1T 2IE", 19, 40},
    {"pie", "1P 2IE", 19, 40},
    {"feet", "1F 2EE 4T", 19, 40},
    {"beep", "1B 2EE 4P", 19, 40},
    {"deep", "1D 2EE 4P", 19, 40},
    {"jeep", "1J 2EE 4P", 19, 40},
    {"peep", "1P 2EE 4P", 19, 40},
    {"green", "1G 2R 3EE 5N", 19, 40},
    // Words 250 to 290, every column as listed.
    {"gust", "1G 2U 3S 4T", 20, 42, 522},
    {"must", "1M 2U 3S 4T", 20, 42, 524},
    {"find", "1F 2I 3N 4D", 20, 42, 525},
    {"kind", "1K 2I 3N 4D", 20, 42, 526},
    {"mind", "1M 2I 3N 4D", 20, 42, 528},
    {"bird", "1B 2I 3R 4D", 20, 42, 529},
    {"duck", "1D 2U 3CK", 19, 40, 530},
    {"frog", "1F 2R 3O 4G", 20, 42, 532},
    {"doll", "1D 2O 3L 4L", 20, 42, 533},
    {"game", "1G 2A 3M 4E", 20, 42, 535},
    {"toy", "1T 2O 3Y", 20, 42, 536},
    {"train", "1T 2R 3AI 5N", 19, 40, 537},
    {"boat", "1B 2OA 4T", 19, 40, 538},
    {"plane", "1P 2L 3A 4N 5E", 20, 42, 540},
    {"truck", "1T 2R 3U 4CK", 19, 40, 542},
    {"ride", "1R 2I 3D 4E", 20, 42, 543},
    {"hide", "1H 2I 3D 4E", 20, 42, 544},
    {"wide", "1W 2I 3D 4E", 20, 42, 545},
    {"mine", "1M 2I 3N 4E", 20, 42, 546},
    {"ours", "1OU 3R 4S", 19, 40, 548},
    {"they", "1TH 3E 4Y", 19, 40, 550},
    {"them", "1TH 3E 4M", 19, 40, 551},
    {"bowl", "1B 2O 3W 4L", 20, 42, 552},
    {"fork", "1F 2OR 4K", 19, 40, 553},
    {"spoon", "1S 2P 3OO 5N", 19, 40, 555},
    {"home", "1H 2O 3M 4E", 20, 42, 556},
    {"pond", "1P 2O 3N 4D", 20, 42, 557},
    {"room", "1R 2OO 4M", 19, 40, 558},
    {"neck", "1N 2E 3CK", 19, 40, 559},
    {"one", "1O 2N 3E", 20, 42, 561},
    {"two", "1T 2W 3O", 20, 42, 562},
    {"three", "1TH 3R 4EE", 18, 38, 563},
    {"four", "1F 2OU 4R", 19, 40, 564},
    {"five", "1F 2I 3V 4E", 20, 42, 565},
    {"six", "1S 2I 3X", 20, 42, 566},
    {"seven", "1S 2E 3V 4E 5N", 20, 42, 567},
    {"eight", "1E 2I 3G 4H 5T", 20, 42, 568},
    {"nine", "1N 2I 3N 4E", 20, 42, 569},
    {"ten", "1T 2E 3N", 20, 42, 570},
};
// clang-format on

TEST(WordRows, EachRowHasTheCubesAndFramesItsLevelGives) {
    // Most words follow layoutRule, but two do not: "at" finishes on 43 where two single cubes
    // would give 42, and "fin" starts its sounds on 19 where three would give 20. Changing the
    // rule must leave these two as they are.
    for (const Spelled& s : kSpelled) {
        SCOPED_TRACE(s.word);
        const WordRow& row = rowOf(s.word);
        const auto plan = planOf(row);
        // The plan is read through the optional below, so a word without one ends the test here.
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(placesOf(*plan), s.cubes);
        EXPECT_EQ(plan->soundFrom, s.soundFrom);
        EXPECT_EQ(plan->finish, s.finish);
        if (s.serial) {
            // The class name is an underscore, the row's number, the word, another underscore and
            // the serial, so the one for gust ends in "gust_522".
            EXPECT_EQ(wordClipClass(row), std::string("_").append(std::to_string(row.number)).append(s.word).append("_").append(std::to_string(s.serial)));
        }
    }
}

// The first number counts all cubes, pairs included: "she" is SH and E, so 2 cubes with 1 pair,
// which gives sounds from 19 and the finish on 40. Mixes with no layout must give nullopt rather
// than a nearby one; 5 cubes with 1 pair, for instance, would make a six-letter word.
TEST(WordRows, TheLayoutRuleCoversTheMixesOfCubesThatSpellAWord) {
    struct Case {
        int cubes, pairs;
        std::optional<Layout> layout;
    };
    const Case cases[] = {
        {1, 0, Layout{18, 41}}, {2, 0, Layout{19, 42}}, {3, 0, Layout{20, 42}}, {5, 0, Layout{20, 42}},
        {1, 1, Layout{18, 40}}, {2, 1, Layout{19, 40}}, {4, 1, Layout{19, 40}}, {3, 2, Layout{18, 38}},
        {6, 0, std::nullopt},   {5, 1, std::nullopt},   {2, 2, std::nullopt},   {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cubes << " cubes, " << c.pairs << " pairs");
        const auto got = layoutRule(c.cubes, c.pairs);
        // Comparing presence first lets the block below read both layouts: once this holds, a
        // value in got means that the case has one too.
        ASSERT_EQ(got.has_value(), c.layout.has_value());
        if (got) {
            EXPECT_EQ(got->soundFrom, c.layout->soundFrom);
            EXPECT_EQ(got->finish, c.layout->finish);
        }
    }
}

// Each row breaks one condition for a plan. "SH EE" and "bigger" use known cubes but have mixes
// that layoutRule refuses, 2 cubes with 2 pairs and 6 with none. The last two rows spell cup
// properly and fail on their frame numbers alone: its three cubes are named on frames 6 to 8, so
// sounds cannot start on 8, and with sounds from 20 a finish on 22 comes too early.
TEST(WordRows, ARowTheCubesCannotSpellHasNoPlan) {
    const WordRow bad[] = {
        {1, "quit", 1, 1, "sfxquit", false, "", 0, 0, 1},          // no Q cube
        {1, "shop", 1, 1, "sfxshop", false, "S H OP", 0, 0, 1},    // no OP cube
        {1, "chat", 1, 1, "sfxchat", false, "CH A", 0, 0, 1},      // cubes short of the word
        {1, "cat", 1, 1, "sfxcat", false, "C A T S", 0, 0, 1},     // cubes past the word
        {1, "cat", 1, 1, "sfxcat", false, "C O T", 0, 0, 1},       // cubes that spell another word
        {1, "shee", 1, 1, "sfxshee", false, "SH EE", 0, 0, 1},     // two pairs alone
        {1, "bigger", 1, 1, "sfxbigger", false, "", 0, 0, 1},      // six letters
        {1, "", 1, 1, "sfx", false, "", 0, 0, 1},
        {1, "cup", 1, 1, "sfxcup", false, "", 8, 0, 1},            // sound pass over the name pass
        {1, "cup", 1, 1, "sfxcup", false, "", 0, 22, 1},           // finish inside the sound pass
    };
    // The cubes are printed beside the word because several rows share a word, such as the two for
    // cat.
    for (const WordRow& row : bad) EXPECT_FALSE(planOf(row).has_value()) << row.word << " " << row.cubes;
}

// The type of the child `instance` that a clip type places.
std::string placedType(const ClipType& t, std::string_view instance) {
    // The first placement of that name wins. The tests use this to find a sound bank through the
    // player that places it, so they check the bank the player really holds and need not name its
    // type.
    for (const Placement& p : t.placements())
        if (p.name == instance) return p.type;
    // An instance that is not placed gives an empty type name.
    return {};
}

TEST(WordRows, EveryRowMakesAWordClipOfItsFramePlan) {
    const Library& library = fixtureLibrary();
    const ClipType& player = library.type("_1Master_SoundMovie_4");
    const ClipType& wordBank = library.type(placedType(player, "allMyWords"));
    // Filled as the rows go by; insert reports false for a name already there, which catches two
    // rows that would define the same clip type.
    std::set<std::string> classes;
    for (const WordRow& row : kWords) {
        SCOPED_TRACE(row.word);
        const auto plan = planOf(row);
        ASSERT_TRUE(plan.has_value());
        const std::string name = wordClipClass(row);
        EXPECT_TRUE(classes.insert(name).second) << "two rows share " << name;
        ASSERT_TRUE(library.has(name));
        const ClipType& t = library.type(name);
        // The clip's tail is counted from the finish frame. For cup it is 42, so "stopRealSound"
        // is 43, "myRealSounds" 44 and the last frame 45.
        const int b = plan->finish;

        // The say-word label is the bank's.
        EXPECT_EQ(row.label, "sfx" + std::string(row.word));
        EXPECT_TRUE(wordBank.frameOf(row.label).has_value());

        // Frames and labels.
        EXPECT_EQ(t.frameCount(), b + 3);
        EXPECT_EQ(t.frameOf("stopRealSound"), b + 1);
        EXPECT_EQ(t.frameOf("myRealSounds"), b + 2);
        EXPECT_EQ(t.labels().size(), 2u);
        // Collects the frames that must carry an action: seven that each word has, plus a
        // name-pass and a sound-pass frame for each cube. For cup that is 7 + 2 * 3 = 13.
        std::set<int> acting{1, plan->afterNames(), plan->afterSounds(), b, b + 1, b + 2, b + 3};
        for (int i = 1; i <= plan->cubeCount; ++i) {
            acting.insert(plan->namePassFrame(i));
            acting.insert(plan->soundPassFrame(i));
        }
        // A set drops duplicates, so a smaller size means that two steps of the plan fell on the
        // same frame.
        EXPECT_EQ(acting.size(), static_cast<std::size_t>(7 + 2 * plan->cubeCount)) << "frames of the plan coincide";
        // Checks both directions: a planned frame without an action fails, and so does an action
        // on a frame outside the plan.
        for (int f = 1; f <= t.frameCount(); ++f) EXPECT_EQ(t.actionAt(f) != nullptr, acting.count(f) == 1) << "frame " << f;

        // One cube per place, coming on with its name-pass frame and staying to the last frame.
        ASSERT_EQ(t.placements().size(), static_cast<std::size_t>(plan->cubeCount));
        // Grows by each cube's letters, so its length before a cube is added gives that cube's
        // place in the word.
        std::string spelled;
        for (int i = 1; i <= plan->cubeCount; ++i) {
            const Placement& p = t.placements()[static_cast<std::size_t>(i - 1)];
            const PlacedCube& c = plan->cubes[static_cast<std::size_t>(i - 1)];
            // This must be read before the cube's own letters are appended. In chat, CH is Letter1
            // and A is Letter3, because two letters are already spelled; there is no Letter2.
            EXPECT_EQ(p.name, "Letter" + std::to_string(static_cast<int>(spelled.size()) + 1));
            // Frames follow the cube's rank, not its place: the A of chat is Letter3 but comes on
            // as the second cube, on frame 7.
            EXPECT_EQ(p.first, 5 + i);
            // Staying to the last frame keeps the cubes on screen through the say-word frames
            // after the finish.
            EXPECT_EQ(p.last, b + 3);
            const auto kind = cubeKind(c.kind);
            ASSERT_TRUE(kind.has_value());
            EXPECT_EQ(p.type, kind->type);
            // Kinds are in capitals and words in small letters, so each letter is shifted before
            // the two are compared.
            for (char ch : c.kind) spelled += static_cast<char>(ch - 'A' + 'a');
        }
        EXPECT_EQ(spelled, row.word);
    }
    // Defining all these clips must also leave the library with no recorded problem.
    EXPECT_TRUE(library.problems().empty());
}

TEST(CubeKinds, TwentyFiveLettersWithoutQAndThirteenPairsEachAskingItsBanks) {
    const Library& library = fixtureLibrary();
    const ClipType& player = library.type("_1Master_SoundMovie_4");
    // Three banks serve the cubes: one holds the letter names for single and pair cubes alike, one
    // the sounds of single letters and one the sounds of pairs.
    const ClipType& names = library.type(placedType(player, "mySoundsA_Z"));
    const ClipType& sounds = library.type(placedType(player, "SoundsOfA_Z"));
    const ClipType& pairs = library.type(placedType(player, "allDoubleSounds"));

    std::string singles;
    std::set<std::string> pairKinds, types;
    for (const CubeKind& k : kCubeKinds) {
        SCOPED_TRACE(std::string(k.kind));
        EXPECT_TRUE(types.insert(std::string(k.type)).second);
        const ClipType& t = library.type(k.type);
        // A cube's clip ends where its sound turn ends, so it comes to rest on its last frame
        // after the sound pass.
        EXPECT_EQ(t.frameCount(), k.soundStop);
        const std::string first(1, k.kind.front());
        EXPECT_EQ(k.firstName, "soundSFX_high" + first);
        EXPECT_EQ(k.sound, "soundSFX_" + std::string(k.kind));
        EXPECT_TRUE(names.frameOf(k.firstName).has_value());
        // A pair says two letter names but one sound. SH asks for "soundSFX_highS" and
        // "soundSFX_highH" in the names bank, then "soundSFX_SH" in the pairs bank.
        if (isPair(k)) {
            pairKinds.insert(std::string(k.kind));
            EXPECT_EQ(k.secondName, "soundSFX_high" + std::string(1, k.kind.back()));
            EXPECT_TRUE(names.frameOf(k.secondName).has_value());
            EXPECT_TRUE(pairs.frameOf(k.sound).has_value());
            EXPECT_EQ(k.nameStop, 40);
            EXPECT_EQ(k.soundStop, 60);
            // A pair acts on 1 and 21 for its two names, on 40 to end the name turn, on 41 for its
            // sound and on 60 to end the sound turn.
            for (int f = 1; f <= 60; ++f)
                EXPECT_EQ(t.actionAt(f) != nullptr, f == 1 || f == 21 || f == 40 || f == 41 || f == 60) << f;
        } else {
            singles += k.kind;
            EXPECT_TRUE(sounds.frameOf(k.sound).has_value());
            // D takes five frames longer over its name, so it acts on 1, 25, 26 and 45 where the
            // other single letters act on 1, 20, 21 and 40.
            const int stop = k.kind == "D" ? 25 : 20;
            EXPECT_EQ(k.nameStop, stop);
            EXPECT_EQ(k.soundStop, stop + 20);
            for (int f = 1; f <= k.soundStop; ++f)
                EXPECT_EQ(t.actionAt(f) != nullptr, f == 1 || f == stop || f == stop + 1 || f == stop + 20) << f;
        }
    }
    // Single kinds are joined in table order, so this also holds the table to alphabetical order;
    // pairs go into a set and may stand in any order.
    EXPECT_EQ(singles, "ABCDEFGHIJKLMNOPRSTUVWXYZ");
    EXPECT_EQ(pairKinds, (std::set<std::string>{"AI", "AR", "CH", "CK", "EE", "ER", "IE", "OA", "OO", "OR", "OU",
                                                 "SH", "TH"}));

    // Every kind spells some word.
    std::set<std::string> used;
    for (const WordRow& row : kWords) {
        const WordPlan plan = *planOf(row);
        for (int i = 0; i < plan.cubeCount; ++i) used.insert(std::string(plan.cubes[static_cast<std::size_t>(i)].kind));
    }
    // Comparing sizes is enough: a plan is made of known cube kinds only, so equal counts mean
    // that no kind in the table goes unused.
    EXPECT_EQ(used.size(), kCubeKinds.size());
}

} // namespace
} // namespace qv::words::test
