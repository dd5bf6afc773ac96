// The letter pages: every letter's sequence from its button, and the replay arrows.

#include "tests/letters/letters_app.h"

#include <gmock/gmock.h>

#include <array>

namespace qv::letters::test {
namespace {

using ::testing::ElementsAre;

struct LetterCase {
    char letter;
    int sectionFrame;      // the board's frame at the letter's label
    const char* pageClass;
    const char* word;      // the picture word's recording
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.letter; }

// clang-format off
constexpr std::array<LetterCase, 26> kCases{{
    {'A', 11, "SoundMovieA_74", "Apple"},      {'B', 16, "SoundMovieB_81", "Ball"},
    {'C', 21, "SoundMovieC_82", "myCat"},      {'D', 26, "SoundMovieD_83", "myDog"},
    {'E', 31, "SoundMovieE_84", "myElephant"}, {'F', 36, "SoundMovieF_85", "Fish"},
    {'G', 41, "SoundMovieG_86", "myGorilla"},  {'H', 46, "SoundMovieH_87", "Hat"},
    {'I', 51, "SoundMovieI_88", "Igloo"},      {'J', 56, "SoundMovieJ_89", "Juice"},
    {'K', 61, "SoundMovieK_90", "Kite"},       {'L', 66, "SoundMovieL_91", "Lion"},
    {'M', 71, "SoundMovieM_92", "myMonkey"},   {'N', 76, "SoundMovieN_93", "Nest"},
    {'O', 81, "SoundMovieO_94", "Orange"},     {'P', 86, "SoundMovieP_95", "myPen"},
    {'Q', 91, "SoundMovieQ_96", "Queen"},      {'R', 96, "SoundMovieR_97", "Ring"},
    {'S', 101, "SoundMovieS_98", "Sun"},       {'T', 106, "SoundMovieT_99", "Train"},
    {'U', 111, "SoundMovieU_100", "Umbrella"}, {'V', 116, "SoundMovieV_101", "Van"},
    {'W', 121, "SoundMovieW_102", "Watch"},    {'X', 126, "SoundMovieX_103", "Xylophone"},
    {'Y', 131, "SoundMovieY_104", "Yellow"},   {'Z', 136, "SoundMovieZ_105", "Zebra"},
}};
// clang-format on

std::string letter(const LetterCase& c) { return std::string(1, c.letter); }
std::string handlerOf(const LetterCase& c) { return "myBtnAlphabetLetters_" + letter(c); }
std::string nameOf(const LetterCase& c) { return "SFXsound_high" + letter(c); }
std::string soundOf(const LetterCase& c) { return "SFXsound_" + letter(c); }

class LetterSequence : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterSequence, TheButtonCountsOneAndThePageSaysNameSoundWordAndJingleThenRests) {
    const LetterCase& c = GetParam();
    LettersApp app;
    app.presetRecord("mySoundCount", "41");
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    ASSERT_EQ(app.soundCount(), "41");

    const std::size_t mark = app.mark();
    const std::uint64_t t0 = app.runtime().ticks();
    app.mustTap(handlerOf(c));

    // All in the handler: the count, the jump to the letter's section and the page's start with its
    // first request.
    EXPECT_EQ(app.soundCount(), "42");
    Clip* board = app.board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->frame(), c.sectionFrame);
    EXPECT_EQ(board->label(), std::string("L").append(letter(c)));  // not "L" + ...: GCC 12 warns falsely (-Wrestrict)
    EXPECT_TRUE(board->playing());
    Clip* page = app.page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->type().name(), c.pageClass);
    EXPECT_EQ(page->frame(), 6);
    EXPECT_TRUE(page->playing());
    EXPECT_THAT(app.heard(mark), ElementsAre(Heard{t0, nameOf(c)}));

    // The board plays into its section's stop frame; the grid and its buttons are gone.
    app.tick(4);
    EXPECT_EQ(board->frame(), c.sectionFrame + 4);
    EXPECT_FALSE(board->playing());
    EXPECT_EQ(app.button(handlerOf(c)), nullptr);

    app.tick(120);
    EXPECT_THAT(app.heard(mark), ElementsAre(Heard{t0, nameOf(c)}, Heard{t0 + 24, soundOf(c)},
                                                  Heard{t0 + 50, c.word}, Heard{t0 + 83, kJingle}));
    ASSERT_EQ(app.page(), page);
    EXPECT_EQ(page->frame(), 96);
    EXPECT_EQ(page->label(), "startmySounds");
    EXPECT_FALSE(page->playing());
    EXPECT_EQ(board->frame(), c.sectionFrame + 4);
    EXPECT_EQ(app.soundCount(), "42");
}

INSTANTIATE_TEST_SUITE_P(EveryLetter, LetterSequence, ::testing::ValuesIn(kCases),
                         [](const auto& item) { return letter(item.param); });

// The page of X, resting after its sequence.
class LetterArrows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enterGrid());
        app.mustTap("myBtnAlphabetLetters_X");
        ASSERT_TRUE(app.tickUntil([this] { return app.page() && app.page()->frame() == 96; }, 100));
    }
    int pageFrame() { return app.page()->frame(); }
    LettersApp app;
};

constexpr const char* kLeft = "myBtnAlphabetBackBtn";
constexpr const char* kRight = "myBtnAlphabetNextBtn";

struct ArrowCase {
    int from;
    const char* arrow;
    int lands;
    const char* recording;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.from << (c.arrow == kLeft ? " left" : " right"); }

// Every resting frame and both arrows; the wrap frames 90, 94, 95 and 97 send the page on at once.
constexpr std::array<ArrowCase, 8> kArrowCases{{
    {96, kRight, 91, "SFXsound_highX"},  // through 97
    {96, kLeft, 92, "SFXsound_X"},       // through 95
    {91, kRight, 92, "SFXsound_X"},
    {91, kLeft, 93, "Xylophone"},        // through 90
    {92, kRight, 93, "Xylophone"},
    {92, kLeft, 91, "SFXsound_highX"},
    {93, kRight, 91, "SFXsound_highX"},  // through 94
    {93, kLeft, 92, "SFXsound_X"},
}};

class LetterArrowStep : public LetterArrows, public ::testing::WithParamInterface<ArrowCase> {
protected:
    // From the quiet frame: 91 is one step right, 92 one step left, 93 right then left. A frame passes
    // after each step, since a bank asked twice in one frame for the sound it shows starts it once.
    void goTo(int frame) {
        if (frame == 91 || frame == 93) step(kRight);
        if (frame == 92) step(kLeft);
        if (frame == 93) step(kLeft);
        ASSERT_EQ(pageFrame(), frame);
    }
    void step(const char* arrow) {
        app.mustTap(arrow);
        app.tick();
    }
};

TEST_P(LetterArrowStep, LandsOnItsRestingFrameAndSaysThatFramesRecordingOnce) {
    const ArrowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(goTo(c.from));
    const std::size_t mark = app.mark();
    app.mustTap(c.arrow);
    EXPECT_EQ(pageFrame(), c.lands);
    EXPECT_FALSE(app.page()->playing());
    EXPECT_THAT(app.sounds(mark), ElementsAre(c.recording));

    // It rests there with both arrows, and asks nothing more by itself.
    app.tick(30);
    EXPECT_EQ(pageFrame(), c.lands);
    EXPECT_THAT(app.sounds(mark), ElementsAre(c.recording));
    EXPECT_NE(app.button(kLeft), nullptr);
    EXPECT_NE(app.button(kRight), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryRestingFrame, LetterArrowStep, ::testing::ValuesIn(kArrowCases),
                         [](const auto& item) {
                             return std::to_string(item.param.from) + (item.param.arrow == kLeft ? "Left" : "Right");
                         });

TEST_F(LetterArrows, StepsAFrameApartSayEachFrameAgainAndGoRoundBothWays) {
    const std::size_t mark = app.mark();
    for (const char* arrow : {kRight, kRight, kRight, kRight, kLeft, kLeft, kLeft, kLeft}) {
        app.mustTap(arrow);
        app.tick();
    }
    EXPECT_THAT(app.sounds(mark),
                ElementsAre("SFXsound_highX", "SFXsound_X", "Xylophone", "SFXsound_highX",  // 91 92 93 91
                            "Xylophone", "SFXsound_X", "SFXsound_highX", "Xylophone"));     // 93 92 91 93
    EXPECT_EQ(pageFrame(), 93);
}

TEST(LetterArrowsDuringTheSequence, AreNotThereUntilThePageRests) {
    LettersApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enterGrid());
    app.mustTap("myBtnAlphabetLetters_M");
    for (int t = 0; t < 83; ++t) {
        ASSERT_EQ(app.button(kLeft), nullptr) << "page frame " << app.page()->frame();
        ASSERT_EQ(app.button(kRight), nullptr) << "page frame " << app.page()->frame();
        app.tick();
    }
    EXPECT_EQ(app.page()->frame(), 96);
    EXPECT_NE(app.button(kLeft), nullptr);
    EXPECT_NE(app.button(kRight), nullptr);
}

} // namespace
} // namespace qv::letters::test
