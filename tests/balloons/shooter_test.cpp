// The shooter, the crosshair's shot frames and the hit tester's passes.

#include "tests/balloons/balloons_app.h"

#include <gmock/gmock.h>

namespace qv::balloons::test {
namespace {

using ::testing::ElementsAre;

class Shooter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter());
    }
    bool shotFired() const { return app.cursor().frame() == 18 && app.cursor().playing(); }
    BalloonsApp app;
};

TEST_F(Shooter, PressesBeforeTheFifthFrameAfterEntryFireNothing) {
    app.clearSkyExcept();
    for (int ticks = 0; ticks < kTicksToArm; ++ticks) {
        app.shootAt(kSkySpot);
        EXPECT_EQ(app.cursor().frame(), 1) << ticks;
        EXPECT_EQ(app.tester().frame(), 1) << ticks;
        app.tick();
    }
    EXPECT_EQ(app.shooter().frame(), 6);
    app.shootAt(kSkySpot);
    EXPECT_TRUE(shotFired());
    EXPECT_EQ(app.tester().frame(), 18);
    EXPECT_FALSE(app.tester().playing());
    EXPECT_TRUE(app.tester().listening(Listen::EnterFrame, "handleCollision1"));
}

TEST_F(Shooter, AShotRunsTheCrosshairsShotFramesWithTheHitAreaInPlaceOnTwoOfThem) {
    app.clearSkyExcept();
    app.tick(kTicksToArm);
    app.shootAt(kSkySpot);
    std::vector<std::pair<int, double>> seen;
    for (int i = 0; i < 7; ++i) {
        seen.emplace_back(app.cursor().frame(), app.hitArea().y());
        app.tick();
    }
    EXPECT_THAT(seen, ElementsAre(std::pair{18, 0.0}, std::pair{19, 0.0}, std::pair{20, -1000.0},
                                  std::pair{21, -1000.0}, std::pair{22, -1000.0}, std::pair{1, -1000.0},
                                  std::pair{1, -1000.0}));
    EXPECT_FALSE(app.cursor().playing());
}

TEST_F(Shooter, AfterAPressTheShooterRecoversOverTwoFramesAndIsArmedOnTheThird) {
    app.clearSkyExcept();
    app.tick(kTicksToArm);
    app.shootAt(kSkySpot);
    std::vector<int> frames{app.shooter().frame()};
    for (int i = 0; i < 4; ++i) {
        app.tick();
        frames.push_back(app.shooter().frame());
    }
    EXPECT_THAT(frames, ElementsAre(7, 4, 5, 6, 6));
    EXPECT_FALSE(app.shooter().playing());
    EXPECT_TRUE(app.shooter().listening(Listen::PointerDown, "doMouseDown1"));
}

// A second press some frames after a first one: taken only from the third frame on.
struct Second {
    int ticks;
    bool taken;
    int crosshairFrame;  // right after the second press
};
class SecondPress : public Shooter, public ::testing::WithParamInterface<Second> {};

TEST_P(SecondPress, IsTakenOnlyOnceTheThirdFrameAfterTheFirstHasRun) {
    const Second& s = GetParam();
    app.clearSkyExcept();
    app.tick(kTicksToArm);
    app.shootAt(kSkySpot);
    app.tick(s.ticks);
    app.shootAt({kSkySpot.x + 100, kSkySpot.y});
    EXPECT_EQ(app.cursor().frame(), s.crosshairFrame);
    EXPECT_EQ(app.shooter().frame(), s.taken ? 7 : s.ticks == 1 ? 4 : 5);
    // An ignored press is not remembered: nothing fires once the shooter is armed again.
    app.tick(3 - std::min(s.ticks, 3));
    if (!s.taken) {
        EXPECT_EQ(app.shooter().frame(), 6);
        EXPECT_EQ(app.cursor().frame(), 21);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SecondPress,
                         ::testing::Values(Second{1, false, 19}, Second{2, false, 20},
                                           // On frames 21 and 22 a shot starts the shot frames over.
                                           Second{3, true, 18}, Second{4, true, 18}, Second{6, true, 18}),
                         [](const auto& item) { return "After" + std::to_string(item.param.ticks); });

// Presses where the crosshair's box meets the menu button; that box reaches up to the parked hit area.
struct NearButton {
    const char* name;
    double dx;  // from the button's centre
    double dy;
};
class MenuTest : public Shooter, public ::testing::WithParamInterface<NearButton> {};

TEST_P(MenuTest, APressOverTheMenuButtonFiresNothingAndTheShooterStillRecovers) {
    app.clearSkyExcept();
    app.tick(kTicksToArm);
    const Point c = *Session::centreOf(app.menuButton());
    app.shootAt({c.x + GetParam().dx, c.y + GetParam().dy});
    EXPECT_EQ(app.cursor().frame(), 1);
    EXPECT_EQ(app.tester().frame(), 1);
    EXPECT_EQ(app.shooter().frame(), 7);
    app.tick(2);
    app.shootAt(kSkySpot);
    EXPECT_FALSE(shotFired()) << "still recovering";
    app.tick();
    app.shootAt(kSkySpot);
    EXPECT_TRUE(shotFired());
    EXPECT_NE(app.find("ballGame"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Presses, MenuTest,
                         ::testing::Values(NearButton{"OnIt", 0, 0}, NearButton{"JustLeftOfIt", -60, 0},
                                           NearButton{"FarBelowIt", 0, 600}),
                         [](const auto& item) { return std::string(item.param.name); });

TEST_F(Shooter, APressBesideTheButtonIsAShot) {
    app.clearSkyExcept();
    app.tick(kTicksToArm);
    const Rect b = *app.menuButton().bounds();
    app.shootAt({b.x - 40, b.y + b.h / 2});
    EXPECT_TRUE(shotFired());
}

// A balloon put under the crosshair some frames after a press: the two passes after a press find the
// hit area in place, the third finds it parked.
struct Late {
    int ticks;
    bool pops;
};
class Passes : public Shooter, public ::testing::WithParamInterface<Late> {};

TEST_P(Passes, EachShotGivesTwoPassesWithTheHitAreaInPlace) {
    app.clearSkyExcept({1});
    app.freeze(1);
    app.tick(kTicksToArm);
    app.shootAt(kSkySpot);
    app.tick(GetParam().ticks);
    app.putHitBoxAt(1, kSkySpot);
    app.tick();
    EXPECT_EQ(app.popping(1), GetParam().pops);
    EXPECT_EQ(app.score(), GetParam().pops ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Frames, Passes, ::testing::Values(Late{0, true}, Late{1, true}, Late{2, false}),
                         [](const auto& item) { return "PlacedAfter" + std::to_string(item.param.ticks); });

TEST_F(Shooter, NoPassRunsBeforeTheFirstShotAndFromItOnThePassesGoOnAgainstTheParkedHitArea) {
    app.clearSkyExcept({1});
    // The balloon's hit box right under the parked hit area, 1000 px above the crosshair.
    app.balloonAt(1, {kSkySpot.x, kSkySpot.y - 1000});
    app.move(kSkySpot.x, kSkySpot.y);
    app.tick(20);
    EXPECT_FALSE(app.popping(1));

    app.shootAt(kSkySpot);
    app.tick(2);  // the hit area in place, away from the balloon
    EXPECT_FALSE(app.popping(1));
    app.tick();  // parked again, and tested
    EXPECT_TRUE(app.popping(1));
    EXPECT_EQ(app.score(), "1");
}

TEST_F(Shooter, FurtherShotsLeaveTheHitTesterTesting) {
    app.clearSkyExcept({1});
    app.tick(kTicksToArm);
    app.shootAt(kSkySpot);
    app.tick(3);
    // A second shot finds the tester already on its testing frame.
    app.shootAt(kSkySpot);
    EXPECT_FALSE(app.tester().playing());
    app.tick(30);
    EXPECT_EQ(app.tester().frame(), 18);
    EXPECT_FALSE(app.tester().playing());
    // Still testing with no shot under way: a balloon under the parked hit area pops.
    app.balloonAt(1, {kSkySpot.x, kSkySpot.y - 1000});
    app.tick();
    EXPECT_TRUE(app.popping(1));
}

} // namespace
} // namespace qv::balloons::test
