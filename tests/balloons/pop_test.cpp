// A hit: the pop, its sound and counters, and the balloon coming back at a new start place.

#include "tests/balloons/balloons_app.h"

#include <gmock/gmock.h>

namespace qv::balloons::test {
namespace {

using ::testing::ElementsAre;

class Pop : public ::testing::Test {
protected:
    void SetUp() override {
        app.presetRecord("myBalloonStarCount", "7");
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enterAndArm());
        app.clearSkyExcept({1, 2});
    }
    Clip* popClip(int slot) { return BalloonsApp::childOfType(app.balloon(slot), "BalloonPopMovie_1050"); }
    // A shot at a balloon under the crosshair; returns once the pass that pops it has run.
    void hit(int slot) {
        app.balloonAt(slot, kSkySpot);
        app.shootAt(kSkySpot);
        app.tick();
    }
    BalloonsApp app;
};

TEST_F(Pop, AHitPopsTheBalloonRaisesBothCountsAndPlaysThePopOnce) {
    const auto from = app.mark();
    hit(1);
    Clip& b = app.balloon(1);
    EXPECT_EQ(b.frame(), 6);
    EXPECT_TRUE(b.playing());
    EXPECT_EQ(app.hitBox(1).y(), -1000);
    EXPECT_FALSE(app.motion(1).playing());
    ASSERT_NE(popClip(1), nullptr);
    EXPECT_EQ(app.score(), "1");
    EXPECT_EQ(app.field("balloonStarCount"), "8");
    EXPECT_THAT(app.sounds(from), ElementsAre(kPop));
    EXPECT_EQ(app.recordsWritten(from), std::vector<std::string>{}) << "a pop saves nothing";
    EXPECT_FALSE(app.popping(2));
}

TEST_F(Pop, APopCountsOnceHoweverOftenThePoppingBalloonIsSentBackToItsPopFrame) {
    const auto from = app.mark();
    hit(1);
    const Clip* pop = popClip(1);
    // The crosshair stays over the frozen balloon: its parked hit area meets the parked hit box on
    // every pass from the third frame on, and each sends the balloon to frame 6 again.
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        app.tick();
        frames.push_back(app.balloon(1).frame());
    }
    EXPECT_THAT(frames, ElementsAre(7, 6, 6, 6, 6, 6, 6, 6));
    EXPECT_EQ(popClip(1), pop) << "the pop clip plays on";
    EXPECT_EQ(app.score(), "1");
    EXPECT_EQ(app.field("balloonStarCount"), "8");
    EXPECT_THAT(app.sounds(from), ElementsAre(kPop));
}

TEST_F(Pop, BalloonsPoppedInOneFrameSoundOnceAndInConsecutiveFramesTwice) {
    // Slots 1 and 2 both under the first pass.
    auto from = app.mark();
    app.balloonAt(2, kSkySpot);
    hit(1);
    EXPECT_TRUE(app.popping(1));
    EXPECT_TRUE(app.popping(2));
    EXPECT_EQ(app.score(), "2");
    EXPECT_EQ(app.field("balloonStarCount"), "9");
    EXPECT_THAT(app.sounds(from), ElementsAre(kPop));

    // After the pops have brought both back: slot 1 in the first pass of a shot, slot 2 in the second.
    app.tick(40);
    ASSERT_FALSE(app.popping(1));
    ASSERT_FALSE(app.popping(2));
    from = app.mark();
    hit(1);
    app.balloonAt(2, kSkySpot);
    app.tick();
    EXPECT_TRUE(app.popping(2));
    EXPECT_EQ(app.score(), "4");
    EXPECT_EQ(app.field("balloonStarCount"), "11");
    EXPECT_THAT(app.sounds(from), ElementsAre(kPop, kPop));
}

TEST_F(Pop, ThePoppedBalloonTakesANewStartPlaceAfter21FramesAndIsWholeAgainAfter29) {
    app.clearSkyExcept({1});
    app.balloonAt(1, kSkySpot);
    const Clip* rise = &app.riseClip(1);
    app.riseClip(1).play();  // it rises on while it pops
    const double yAtHit = app.balloon(1).y();
    app.shootAt(kSkySpot);
    app.tick();  // the hit: frame H
    app.move(kSkySpot.x + 200, kSkySpot.y);  // away, so no pass sends it back to its pop frame
    // The start place it draws at the pop clip's frame 22, and the drift for the new cycle.
    app.queueRandom(pickFor(10, 25));
    app.queueRandom(pickFor(3, 11));
    app.tick(20);  // H + 20
    EXPECT_LT(app.balloon(1).y(), yAtHit) << "a popping balloon keeps rising";
    EXPECT_FALSE(app.motion(1).playing());
    app.tick();  // H + 21
    EXPECT_EQ(app.startPlace(1).frame(), 10);
    EXPECT_EQ(app.balloon(1).x(), 104);
    EXPECT_EQ(app.balloon(1).y(), 73);
    EXPECT_EQ(app.motion(1).frame(), 1);
    EXPECT_TRUE(app.motion(1).playing());
    EXPECT_EQ(app.balloon(1).frame(), 10) << "still popping";

    app.tick(7);  // H + 28
    EXPECT_TRUE(app.popping(1));
    app.tick();  // H + 29
    EXPECT_EQ(app.balloon(1).frame(), 1);
    EXPECT_EQ(popClip(1), nullptr);
    EXPECT_EQ(app.hitBox(1).y(), 0);
    app.tick(4);
    EXPECT_EQ(app.balloon(1).frame(), 5);
    EXPECT_FALSE(app.balloon(1).playing());
    EXPECT_EQ(&app.riseClip(1), rise) << "the rise speed stays for the whole visit";

    // Whole again, it can be hit again.
    app.putHitBoxAt(1, kSkySpot);
    app.shootAt(kSkySpot);
    app.tick();
    EXPECT_TRUE(app.popping(1));
    EXPECT_EQ(app.score(), "2");
}

// A balloon back whole wears the colour of its new start place: the six colours in turn over the
// start place's frames, (frame - 1) mod 6 + 1, and it keeps that colour while it rises.
TEST_F(Pop, ABalloonBackWholeWearsTheColourOfItsNewStartPlace) {
    app.clearSkyExcept({1});
    struct Case {
        int place;
        int colour;
    };
    // Each colour differs from the one before, so a colour kept from the last visit shows.
    const Case cases[] = {{2, 2}, {7, 1}, {6, 6}, {1, 1}, {12, 6}, {25, 1}, {11, 5}};
    for (const Case& c : cases) {
        hit(1);
        ASSERT_TRUE(app.popping(1)) << "start place " << c.place;
        app.move(kSkySpot.x + 200, kSkySpot.y);  // away, so no pass sends it back to its pop frame
        app.queueRandom(pickFor(c.place, 25));    // the new start place, drawn at the pop clip's frame 22
        app.queueRandom(pickFor(1, 11));          // and a drift that moves nothing
        app.tick(29);                             // H + 29: whole again
        ASSERT_EQ(app.balloon(1).frame(), 1) << "start place " << c.place;
        ASSERT_EQ(app.startPlace(1).frame(), c.place);
        EXPECT_EQ(app.hitBox(1).frame(), c.colour) << "start place " << c.place;
        app.tick(4);
        EXPECT_EQ(app.hitBox(1).frame(), c.colour) << "start place " << c.place << ", four frames on";
        EXPECT_FALSE(app.hitBox(1).playing());
    }
}

TEST_F(Pop, ABalloonPoppedAgainAfterItsNewStartPlaceStillStartsMovingAgain) {
    app.clearSkyExcept({1});
    hit(1);
    app.move(kSkySpot.x + 200, kSkySpot.y);  // away, so the parked spots no longer meet
    app.tick(24);                             // H + 24: at its new start place, motion restarted
    ASSERT_TRUE(app.motion(1).playing());
    // The parked hit area over the parked hit box: the pointer where the whole balloon's box would be.
    const Point box = app.hitBoxCentre(1);
    app.move(box.x, box.y + 1000);
    app.tick();  // H + 25: sent to frame 6 again, its motion stopped again
    EXPECT_EQ(app.balloon(1).frame(), 6);
    EXPECT_FALSE(app.motion(1).playing());
    app.move(kSkySpot.x + 200, kSkySpot.y);
    app.tick(4);  // H + 29: whole again
    EXPECT_EQ(app.balloon(1).frame(), 1);
    EXPECT_TRUE(app.motion(1).playing());
    const int before = app.motion(1).frame();
    app.tick(3);
    EXPECT_EQ(app.motion(1).frame(), (before + 2) % 16 + 1);
    EXPECT_EQ(app.score(), "1");
}

TEST_F(Pop, EachVisitScoresFromNothingWhileTheStarCountGoesOnAndIsSavedOnLeaving) {
    hit(1);
    ASSERT_EQ(app.score(), "1");
    const auto from = app.mark();
    app.tapMenuButton();
    ASSERT_TRUE(app.onMainMenu());
    EXPECT_THAT(app.recordsWritten(from), ::testing::Contains("myBalloonStarCount=8"));

    ASSERT_TRUE(app.tickUntil([&] { return app.button("BtnAccess_4") != nullptr; }, 10));
    ASSERT_NO_FATAL_FAILURE(app.enterAndArm());
    EXPECT_EQ(app.score(), "0");
    app.clearSkyExcept({1});
    hit(1);
    EXPECT_EQ(app.score(), "1");
    EXPECT_EQ(app.field("balloonStarCount"), "9");
}

TEST_F(Pop, AScoreThatIsNoNumberStaysAsItIs) {
    app.in("ScoreHolder/ScoreCounter").setText("lots");
    hit(1);
    EXPECT_EQ(app.score(), "lots");
    EXPECT_EQ(app.field("balloonStarCount"), "8");
}

} // namespace
} // namespace qv::balloons::test
