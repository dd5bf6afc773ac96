// The random background behind the levels, drawn from scripted random numbers.

#include "tests/spelling/spelling_app.h"

#include "shell/random_pick.h"

#include <gmock/gmock.h>

namespace qv::spelling::test {
namespace {

// r picks frame floor(21 r) + 1.
constexpr double pickOf(int frame) { return (frame - 1 + 0.5) / 21; }

class Background : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter());
    }
    SpellingApp app;
};

// The background draws when it comes on with the level, and the board's first frame draws again at
// once: the board's draw is the one shown.
TEST_F(Background, EnteringALevelShowsTheBoardsDraw) {
    app.queueRandom(pickOf(4));
    app.queueRandom(pickOf(17));
    app.spelling()->gotoAndPlay(levelLabel(3));
    ASSERT_NE(app.background(), nullptr);
    EXPECT_EQ(app.background()->frame(), 17);
    EXPECT_FALSE(app.background()->playing());
    app.tick(40);
    EXPECT_EQ(app.background()->frame(), 17);
}

// Also when the background already rests on frame 1 (its own draw picked it), the board's restart
// draws again.
TEST_F(Background, EveryRestartDrawsAnewWhateverTheFrameItRestsOn) {
    const std::pair<int, int> draws[] = {{1, 1}, {1, 7}, {21, 21}, {21, 1}, {2, 1}, {11, 2}};
    for (const auto& [own, board] : draws) {
        app.queueRandom(pickOf(own));
        app.queueRandom(pickOf(board));
        app.spelling()->gotoAndPlay(levelLabel(2));
        EXPECT_EQ(app.background()->frame(), board) << own << " then " << board;
        EXPECT_FALSE(app.background()->playing());
        app.spelling()->gotoAndPlay(kMenuLabel);
        app.tick(4);
    }
    EXPECT_EQ(shell::pickedFrame(0.9999999, 21), 21);
}

TEST_F(Background, ReplayAndTheNextLevelDrawAgainButNothingElseInALevelDoes) {
    app.queueRandom(pickOf(3));
    app.queueRandom(pickOf(5));
    app.spelling()->gotoAndPlay(levelLabel(20));
    ASSERT_EQ(app.background()->frame(), 5);
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.mustTap("VolumeBtnController_3");
    app.mustTap("playSpellingSoundAgain");
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.mustTap("SpellingNextBtn_1");
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    EXPECT_EQ(app.background()->frame(), 5);

    // Replay: one draw.
    app.board()->gotoAndStop(restFrame(4));
    app.board()->nextFrame();
    app.tick(75);
    app.queueRandom(pickOf(1));
    app.mustTap("SpellingSubMenu_3");
    EXPECT_EQ(app.background()->frame(), 1);

    // The next level: one draw, from frame 1 where it rests.
    app.board()->gotoAndStop(restFrame(4));
    app.board()->nextFrame();
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    app.queueRandom(pickOf(9));
    app.mustTap("SpellingSubMenu_2");
    EXPECT_EQ(app.background()->frame(), 9);
    app.tick(60);
    EXPECT_EQ(app.background()->frame(), 9);
}

} // namespace
} // namespace qv::spelling::test
