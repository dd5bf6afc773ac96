// A word clip spelling its word with its cubes, showing the word controls, saying the word, and
// answering the hear-again button, the pause and the continue button.

#include "tests/words/words_fixture.h"

#include "spelling/words/cube_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::words::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Timeline {
    const char* word;
    std::vector<Heard> heard;  // ticks from the board's sound frame
    int finishTick;
    int finishFrame;
};

void PrintTo(const Timeline& t, std::ostream* out) { *out << t.word; }

// clang-format off
const Timeline kTimelines[] = {
    {"a", {{1, "SFXsound_highA"}, {32, "SFXsound_A"}}, 73, 41},
    {"at", {{1, "SFXsound_highA"}, {20, "SFXsound_highT"}, {51, "SFXsound_A"}, {71, "SFXsound_T"}}, 112, 43},
    {"or", {{1, "SFXsound_highO"}, {21, "SFXsound_highR"}, {52, "SFXsound_OR"}}, 92, 40},
    {"fin", {{1, "SFXsound_highF"}, {20, "SFXsound_highI"}, {39, "SFXsound_highN"},
             {69, "SFXsound_F"}, {89, "SFXsound_I"}, {109, "SFXsound_N"}}, 148, 42},
    {"cup", {{1, "SFXsound_highC"}, {20, "SFXsound_highU"}, {39, "SFXsound_highP"},
             {70, "SFXsound_C"}, {90, "SFXsound_U"}, {110, "SFXsound_P"}}, 148, 42},
    // D waits 24 frames after its name.
    {"dad", {{1, "SFXsound_highD"}, {25, "SFXsound_highA"}, {44, "SFXsound_highD"},
             {80, "SFXsound_D"}, {100, "SFXsound_A"}, {120, "SFXsound_D"}}, 158, 42},
    // EE names E twice, 20 frames apart, and steps the word clip on once.
    {"bee", {{1, "SFXsound_highB"}, {20, "SFXsound_highE"}, {40, "SFXsound_highE"},
             {71, "SFXsound_B"}, {91, "SFXsound_EE"}}, 129, 40},
    {"she", {{1, "SFXsound_highS"}, {21, "SFXsound_highH"}, {40, "SFXsound_highE"},
             {71, "SFXsound_SH"}, {91, "SFXsound_E"}}, 129, 40},
    {"with", {{1, "SFXsound_highW"}, {20, "SFXsound_highI"}, {39, "SFXsound_highT"}, {59, "SFXsound_highH"},
              {89, "SFXsound_W"}, {109, "SFXsound_I"}, {129, "SFXsound_TH"}}, 166, 40},
    {"there", {{1, "SFXsound_highT"}, {21, "SFXsound_highH"}, {40, "SFXsound_highE"}, {60, "SFXsound_highR"},
               {79, "SFXsound_highE"}, {108, "SFXsound_TH"}, {128, "SFXsound_ER"}, {148, "SFXsound_E"}}, 184, 38},
};
// clang-format on

class WordTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(WordTimeline, NamesThenSoundsInTurnThenTheControlsOnTheFinishFrame) {
    const Timeline& expected = GetParam();
    WordsApp app;
    app.startWord(rowOf(expected.word));
    EXPECT_EQ(app.word().frame(), 5);
    EXPECT_TRUE(app.controlsHidden());

    const std::int64_t start = static_cast<std::int64_t>(app.soundFrameTick());
    while (static_cast<std::int64_t>(app.runtime().ticks()) - start < expected.finishTick - 1) {
        app.tick();
        ASSERT_TRUE(app.controlsHidden()) << "controls shown at tick " << app.runtime().ticks() - start;
        // Only one cube plays at a time.
        int playing = 0;
        for (int place = 1; place <= 5; ++place) playing += app.cube(place) && app.cube(place)->playing();
        ASSERT_LE(playing, 1);
    }
    EXPECT_NE(app.word().frame(), expected.finishFrame);
    app.tick();
    EXPECT_EQ(app.word().frame(), expected.finishFrame);
    EXPECT_FALSE(app.word().playing());
    EXPECT_TRUE(app.controlsShown());
    EXPECT_EQ(app.heard(), expected.heard);

    // The word clip rests there; nothing more is asked.
    app.tick(100);
    EXPECT_EQ(app.word().frame(), expected.finishFrame);
    EXPECT_EQ(app.heard(), expected.heard);
}

INSTANTIATE_TEST_SUITE_P(Words, WordTimeline, ::testing::ValuesIn(kTimelines),
                         [](const auto& item) { return std::string(item.param.word); });

class WordClip : public ::testing::Test {
protected:
    // Spells the word to its finish frame.
    void spell(std::string_view word) {
        app.startWord(rowOf(word));
        const auto run = expectedRun(rowOf(word));
        app.tick(static_cast<int>(run.finishTick));
        ASSERT_TRUE(app.controlsShown());
    }
    WordsApp app;
};

TEST_F(WordClip, CubesComeOnOneAtATimeOnTheirNamePassFramesAndStay) {
    app.startWord(rowOf("chat"));  // CH at place 1, A at 3, T at 4: no Letter2
    EXPECT_EQ(app.cubesOn(), 0);
    app.tick();
    EXPECT_EQ(app.word().frame(), 6);
    ASSERT_NE(app.cube(1), nullptr);
    EXPECT_EQ(app.cube(1)->type().name(), "SpellingCubes_CHBtn2_370");
    EXPECT_EQ(app.cubesOn(), 1);
    app.tick(38);
    EXPECT_EQ(app.cubesOn(), 1);
    app.tick();  // the CH cube ends its name turn
    EXPECT_EQ(app.word().frame(), 7);
    EXPECT_EQ(app.cube(2), nullptr);
    ASSERT_NE(app.cube(3), nullptr);
    EXPECT_EQ(app.cube(3)->type().name(), "SpellingCubes_ABtn2_186");
    EXPECT_EQ(app.cubesOn(), 2);
    app.tick(19);
    ASSERT_NE(app.cube(4), nullptr);
    EXPECT_EQ(app.cube(4)->type().name(), "SpellingCubes_TBtn2_193");

    // Between the passes each cube rests, silent, on its first stop frame.
    app.tick(19);
    EXPECT_EQ(app.cube(1)->frame(), 40);
    EXPECT_EQ(app.cube(3)->frame(), 20);
    EXPECT_EQ(app.cube(4)->frame(), 20);
    app.tick(200);
    EXPECT_EQ(app.word().frame(), 40);
    // After the sound pass every cube rests on its last frame.
    EXPECT_EQ(app.cube(1)->frame(), 60);
    EXPECT_EQ(app.cube(3)->frame(), 40);
    EXPECT_EQ(app.cube(4)->frame(), 40);
    for (int place : {1, 3, 4}) EXPECT_FALSE(app.cube(place)->playing());
}

TEST_F(WordClip, SayWordAsksTheBankOnceAndRestsOnStopRealSoundWithTheCubesAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(spell("cup"));
    const std::size_t before = app.mark();
    ASSERT_TRUE(app.sayWord());
    EXPECT_THAT(app.heardSince(before), ElementsAre(Heard{148, "sfxcup"}));
    EXPECT_EQ(app.word().frame(), 43);
    EXPECT_EQ(app.word().label(), "stopRealSound");
    EXPECT_FALSE(app.word().playing());
    for (int place : {1, 2, 3}) EXPECT_EQ(app.cube(place)->frame(), 40);
    EXPECT_EQ(app.clip("myGameSound/allMyWords").label(), "sfxcup");

    // Again, while the word still sounds: one more request, back on "stopRealSound".
    app.tick(2);
    ASSERT_TRUE(app.sayWord());
    EXPECT_THAT(app.heardSince(before), ElementsAre(Heard{148, "sfxcup"}, Heard{150, "sfxcup"}));
    EXPECT_EQ(app.word().frame(), 43);
    EXPECT_TRUE(app.controlsShown());
    app.tick(60);
    EXPECT_EQ(app.heardSince(before).size(), 2u);
    for (int place : {1, 2, 3}) EXPECT_EQ(app.cube(place)->frame(), 40);
}

TEST_F(WordClip, TheFinishFrameShowsTheControlsInOrderUpToAMissingOne) {
    // No NextBtn on the board: none is shown.
    app.startWord(rowOf("cup"), Board::WithoutNext);
    app.tick(148);
    EXPECT_EQ(app.word().frame(), 42);
    EXPECT_FALSE(app.word().playing());
    EXPECT_FALSE(app.shown("SpellingGame/mymenu_btn"));
    EXPECT_FALSE(app.shown("SpellingGame/myVolBtn"));

    // No mymenu_btn: the board's NextBtn is shown, the say-word button is not.
    app.startWord(rowOf("cup"), Board::WithoutMenu);
    app.tick(148);
    EXPECT_EQ(app.word().frame(), 42);
    EXPECT_TRUE(app.shown("SpellingGame/AnimalSounds/NextBtn"));
    EXPECT_FALSE(app.shown("SpellingGame/myVolBtn"));

    // Each time the finish frame's action ended at the control it did not find.
    std::vector<std::string> ended;
    for (const AbortedAction& a : app.takeAborts()) ended.push_back(a.clip + "@" + std::to_string(a.frame) + ": " + a.reason);
    EXPECT_EQ(ended, (std::vector<std::string>{
                         "root/SpellingGame/AnimalSounds/playSound@42: no NextBtn in root/SpellingGame/AnimalSounds",
                         "root/SpellingGame/AnimalSounds/playSound@42: no mymenu_btn in root/SpellingGame"}));
}

TEST_F(WordClip, HearAgainDuringTheNamePassSpellsTheWordAgainFromItsFirstCube) {
    app.startWord(rowOf("cup"));
    app.tick(30);  // U is saying its name
    ASSERT_EQ(app.cubesOn(), 2);
    const std::size_t before = app.mark();
    const auto from = static_cast<std::int64_t>(app.runtime().ticks() - app.soundFrameTick());
    ASSERT_TRUE(app.hearAgain());
    EXPECT_EQ(app.word().frame(), 5);
    EXPECT_EQ(app.cubesOn(), 0);
    EXPECT_TRUE(app.controlsHidden());

    app.tick(147);
    EXPECT_TRUE(app.controlsHidden());
    app.tick();
    EXPECT_TRUE(app.controlsShown());
    // The same run as from the sound frame, shifted to the tap.
    std::vector<Heard> expected{{from, "stop-all"}};
    for (const Heard& h : expectedRun(rowOf("cup")).heard) expected.push_back({h.tick + from, h.what});
    EXPECT_THAT(app.heardSince(before), ElementsAreArray(expected));
}

TEST_F(WordClip, HearAgainAfterTheFinishHidesTheControlsUntilTheWordIsSpelledAgain) {
    ASSERT_NO_FATAL_FAILURE(spell("a"));
    ASSERT_TRUE(app.sayWord());
    const std::size_t before = app.mark();
    ASSERT_TRUE(app.hearAgain());
    EXPECT_TRUE(app.controlsHidden());
    EXPECT_EQ(app.cubesOn(), 0);
    app.tick(72);
    EXPECT_TRUE(app.controlsHidden());
    app.tick();
    EXPECT_TRUE(app.controlsShown());
    EXPECT_EQ(app.word().frame(), 41);
    std::vector<std::string> what;
    for (const Heard& h : app.heardSince(before)) what.push_back(h.what);
    EXPECT_THAT(what, ElementsAre("stop-all", "SFXsound_highA", "SFXsound_A"));
}

TEST_F(WordClip, APauseDuringAPassParksTheWordAndContinueSpellsItFromTheFirstCube) {
    app.startWord(rowOf("cup"));
    app.tick(75);  // C is saying its sound
    app.pause();
    EXPECT_EQ(app.word().frame(), 1);
    EXPECT_FALSE(app.word().playing());
    EXPECT_EQ(app.cubesOn(), 0);
    EXPECT_TRUE(app.controlsHidden());
    app.tick(50);
    EXPECT_EQ(app.word().frame(), 1);

    const std::size_t before = app.mark();
    const auto from = static_cast<std::int64_t>(app.runtime().ticks() - app.soundFrameTick());
    app.carryOn();
    app.tick(4);
    EXPECT_EQ(app.word().frame(), 5);
    EXPECT_EQ(app.cubesOn(), 0);
    app.tick(147);
    EXPECT_TRUE(app.controlsHidden());
    app.tick();
    EXPECT_TRUE(app.controlsShown());
    // From frame 1 the word clip takes four ticks more than from frame 5.
    std::vector<Heard> expected;
    for (const Heard& h : expectedRun(rowOf("cup")).heard) expected.push_back({h.tick + from + 4, h.what});
    EXPECT_THAT(app.heardSince(before), ElementsAreArray(expected));
}

TEST_F(WordClip, APauseAfterTheFinishLeavesTheControlsShownWhileTheWordIsSpelledAgain) {
    ASSERT_NO_FATAL_FAILURE(spell("at"));
    app.pause();
    EXPECT_TRUE(app.controlsShown());
    EXPECT_EQ(app.cubesOn(), 0);
    app.carryOn();
    for (int i = 0; i < 116; ++i) {
        app.tick();
        ASSERT_TRUE(app.controlsShown());
    }
    EXPECT_EQ(app.word().frame(), 43);
    EXPECT_FALSE(app.word().playing());
}

// The say-word button is still shown after a pause at the finish. Its jump brings every cube on at
// once; they come on resting, so the word is said once and no letter speaks.
struct LateCubes {
    const char* word;
    std::vector<int> lastFrames;  // of the cubes in place order
};

void PrintTo(const LateCubes& l, std::ostream* out) { *out << l.word; }

class SayWordWhilePaused : public ::testing::TestWithParam<LateCubes> {};

TEST_P(SayWordWhilePaused, SaysTheWordOnlyAndTheCubesComeOnResting) {
    const WordRow& row = rowOf(GetParam().word);
    const auto run = expectedRun(row);
    const int finish = planOf(row)->finish;
    WordsApp app;
    app.startWord(row);
    app.tick(static_cast<int>(run.finishTick));
    ASSERT_TRUE(app.controlsShown());
    app.pause();
    const std::size_t before = app.mark();
    ASSERT_TRUE(app.sayWord());
    EXPECT_THAT(app.heardSince(before), ElementsAre(Heard{run.finishTick, std::string(row.label)}));
    EXPECT_EQ(app.word().frame(), finish + 1);
    EXPECT_FALSE(app.word().playing());
    std::vector<int> frames;
    for (int place = 1; place <= 5; ++place) {
        if (const Clip* c = app.cube(place)) {
            frames.push_back(c->frame());
            EXPECT_FALSE(c->playing());
        }
    }
    EXPECT_EQ(frames, GetParam().lastFrames);

    app.tick(200);
    EXPECT_EQ(app.heardSince(before).size(), 1u);
    EXPECT_EQ(app.word().frame(), finish + 1);

    // Hear-again takes the resting cubes off and the word is spelled in turn again.
    ASSERT_TRUE(app.hearAgain());
    EXPECT_EQ(app.cubesOn(), 0);
    app.tick(static_cast<int>(run.finishTick));
    EXPECT_EQ(app.word().frame(), finish);
    std::vector<std::string> what, expected{std::string(row.label), "stop-all"};
    for (const Heard& h : app.heardSince(before)) what.push_back(h.what);
    for (const Heard& h : run.heard) expected.push_back(h.what);
    EXPECT_EQ(what, expected);
}

INSTANTIATE_TEST_SUITE_P(Words, SayWordWhilePaused,
                         ::testing::Values(LateCubes{"a", {40}}, LateCubes{"cup", {40, 40, 40}},
                                           LateCubes{"dad", {45, 40, 45}}, LateCubes{"there", {60, 60, 40}}),
                         [](const auto& item) { return std::string(item.param.word); });

// A say-word request while the word is spelled again after a paused finish: the cubes still to come
// come on resting; the cube that was speaking ends its turn and steps the word clip on from
// "stopRealSound", which says the word once more.
TEST_F(WordClip, SayWordDuringTheNamePassBringsTheLaterCubesOnResting) {
    ASSERT_NO_FATAL_FAILURE(spell("cup"));
    app.pause();
    app.carryOn();
    app.tick(5 + 4);  // C came on four ticks ago
    ASSERT_EQ(app.cubesOn(), 1);
    const std::size_t before = app.mark();
    ASSERT_TRUE(app.sayWord());
    ASSERT_EQ(app.cubesOn(), 3);
    EXPECT_EQ(app.cube(2)->frame(), 40);
    EXPECT_EQ(app.cube(3)->frame(), 40);
    EXPECT_EQ(app.word().frame(), 43);
    app.tick(15);  // C ends its name turn
    EXPECT_EQ(app.word().frame(), 43);
    EXPECT_EQ(app.cube(1)->frame(), 20);
    app.tick(100);
    std::vector<std::string> what;
    for (const Heard& h : app.heardSince(before)) what.push_back(h.what);
    EXPECT_THAT(what, ElementsAre("sfxcup", "sfxcup"));
}

TEST_F(WordClip, WithoutTheEffectsPlayerTheWordIsSpelledSilentlyOnTimeAndSayWordWaits) {
    WordsApp silent(kSilentRoot);
    silent.startWord(rowOf("dad"));
    silent.tick(157);
    EXPECT_NE(silent.word().frame(), 42);
    silent.tick();
    EXPECT_EQ(silent.word().frame(), 42);
    EXPECT_TRUE(silent.controlsShown());
    EXPECT_THAT(silent.heard(), IsEmpty());

    // The say-word frame stops first; without the bank it does not step on to the return frame.
    ASSERT_TRUE(silent.sayWord());
    EXPECT_EQ(silent.word().frame(), 44);
    EXPECT_EQ(silent.word().label(), "myRealSounds");
    EXPECT_FALSE(silent.word().playing());
    silent.tick(10);
    EXPECT_EQ(silent.word().frame(), 44);

    // Every request (each cube's name and sound, the word on the say-word frame) ended on the missing
    // player.
    const auto aborts = silent.takeAborts();
    EXPECT_EQ(aborts.size(), 7u);
    for (const AbortedAction& a : aborts) EXPECT_EQ(a.reason, "no myGameSound in root") << a;
    EXPECT_EQ(aborts.back().clip, "root/SpellingGame/AnimalSounds/playSound");
    EXPECT_EQ(aborts.back().frame, 44);
}

} // namespace
} // namespace qv::words::test
