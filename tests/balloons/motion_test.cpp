// How balloons move: the four rise speeds, the drifts, and the top test that starts them again.

#include "balloons/motion_tables.h"
#include "tests/balloons/balloons_app.h"

#include <gmock/gmock.h>

#include <set>

namespace qv::balloons::test {
namespace {

// The rise chooser's first frame that holds a rise clip of this type.
int chooserFrameOf(std::string_view type) {
    for (int f = 1; f <= kRiseChooserFrames; ++f)
        if (kRiseClips[static_cast<std::size_t>(kRiseOnFrame[static_cast<std::size_t>(f - 1)])].type == type) return f;
    return 0;
}

TEST(Rise, EveryFrameOfTheRiseChooserHoldsOneRiseClipAndEachOfTheFourIsHeld) {
    const ClipType& chooser = appLibrary().type("BalloonRandomUpMovie_1043");
    std::set<int> frames;
    std::set<std::string> types;
    for (const Placement& p : chooser.placements()) {
        EXPECT_EQ(p.first, p.last);
        frames.insert(p.first);
        types.insert(p.type);
    }
    EXPECT_EQ(frames.size(), 11u);
    EXPECT_EQ(chooser.placements().size(), 11u);
    EXPECT_EQ(types, (std::set<std::string>{"BalloonUPPosition1_1044", "BalloonUPPosition2_1045",
                                            "BalloonUPPosition3_1046", "BalloonUPPosition4_1047"}));
}

struct RiseCase {
    const char* type;
    int firstTicks[3];  // the balloon's y after 0, 2 and 15 frames of the visit
    int period;         // frames of one loop, once looping
    int rise;           // pixels risen over one loop
};
class Rise : public ::testing::TestWithParam<RiseCase> {};

TEST_P(Rise, ABalloonRisesAtItsRiseClipsSpeedThroughTheVisit) {
    const RiseCase& r = GetParam();
    BalloonsApp app;
    app.queueBalloon(1, chooserFrameOf(r.type));
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_EQ(app.riseClip(1).type().name(), r.type);
    Clip& b = app.balloon(1);
    EXPECT_EQ(b.y(), r.firstTicks[0]);
    app.tick(2);
    EXPECT_EQ(b.y(), r.firstTicks[1]);
    app.tick(13);
    EXPECT_EQ(b.y(), r.firstTicks[2]);
    for (int loop = 0; loop < 3; ++loop) {
        const double y = b.y();
        app.tick(r.period);
        EXPECT_EQ(y - b.y(), r.rise) << loop;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourSpeeds, Rise,
    ::testing::Values(
        // 5 px on frames 3, 5, ... 15; frame 16 jumps back to frame 5, which moves at once.
        RiseCase{"BalloonUPPosition1_1044", {0, -5, -40}, 11, 30},
        RiseCase{"BalloonUPPosition2_1045", {-3, -6, -24}, 16, 24},
        RiseCase{"BalloonUPPosition3_1046", {-4, -8, -32}, 16, 32},
        RiseCase{"BalloonUPPosition4_1047", {-5, -10, -40}, 16, 40}),
    [](const auto& item) { return std::string(item.param.type).substr(0, 19); });

struct DriftCase {
    int frame;
    int dx;  // over one 16-frame cycle
};
class Drift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(Drift, EachCycleDriftsAsTheDrawnFrameSays) {
    BalloonsApp app;
    app.queueBalloon(2, 1, GetParam().frame);
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    Clip& chooser = app.motion(1).child("MoveLeftMove");
    EXPECT_EQ(chooser.frame(), GetParam().frame);
    EXPECT_FALSE(chooser.playing());
    app.tick(15);
    EXPECT_EQ(app.balloon(1).x() - 104, GetParam().dx);
}

INSTANTIATE_TEST_SUITE_P(ElevenFrames, Drift,
                         ::testing::Values(DriftCase{1, 0}, DriftCase{2, -15}, DriftCase{3, 0}, DriftCase{4, 15},
                                           DriftCase{5, 0}, DriftCase{6, -15}, DriftCase{7, 0}, DriftCase{8, 15},
                                           DriftCase{9, 0}, DriftCase{10, -15}, DriftCase{11, 0}),
                         [](const auto& item) { return "Frame" + std::to_string(item.param.frame); });

TEST(Drift, EveryCycleDrawsANewDrift) {
    BalloonsApp app;
    app.queueBalloon(2, 1, 2);  // a left drift first
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.tick(15);
    ASSERT_EQ(app.balloon(1).x(), 104 - 15);
    app.queueRandom(pickFor(4, 11));  // then a right one
    app.tick();
    EXPECT_EQ(app.motion(1).child("MoveLeftMove").frame(), 4);
    app.tick(15);
    EXPECT_EQ(app.balloon(1).x(), 104);
}

// The top test on the motion clip's last frame: a balloon this high takes a new start place.
struct Top {
    const char* name;
    int entryPlace;
    double y;
    bool renewed;
    int newPlace;
    double newX, newY;
};
class TopTest : public ::testing::TestWithParam<Top> {};

TEST_P(TopTest, ABalloonAtOrAboveTheTopHeightTakesANewStartPlace) {
    const Top& t = GetParam();
    BalloonsApp app;
    app.queueBalloon(t.entryPlace);
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.riseClip(1).stop();
    ASSERT_TRUE(app.tickUntil([&] { return app.motion(1).frame() == 15; }, 20));
    const Point entry = {app.balloon(1).x(), app.balloon(1).y()};
    app.balloon(1).setY(t.y);
    app.queueRandom(pickFor(t.newPlace, 25));
    app.tick();
    ASSERT_EQ(app.motion(1).frame(), 16);
    EXPECT_EQ(app.startPlace(1).frame(), t.renewed ? t.newPlace : t.entryPlace);
    EXPECT_EQ(app.balloon(1).x(), t.renewed ? t.newX : entry.x);
    EXPECT_EQ(app.balloon(1).y(), t.renewed ? t.newY : t.y);
    // The balloon clip and the motion go on as they were.
    EXPECT_EQ(app.balloon(1).frame(), 5);
    EXPECT_TRUE(app.motion(1).playing());
}

INSTANTIATE_TEST_SUITE_P(
    Heights, TopTest,
    ::testing::Values(Top{"ExactlyAtIt", 5, -817, true, 20, 271, 104}, Top{"OnePixelBelowIt", 5, -816, false, 20, 0, 0},
                      Top{"FarAboveIt", 12, -1300, true, 3, 190, 0},
                      // A start place resting on frame 1 draws anew when sent there.
                      Top{"FromFrameOne", 1, -900, true, 9, 0, 73}),
    [](const auto& item) { return std::string(item.param.name); });

TEST(TopTest, TheHeightIsTestedOnTheCyclesLastFrameOnly) {
    BalloonsApp app;
    app.queueBalloon(5);
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.riseClip(1).stop();
    app.tick(2);
    ASSERT_EQ(app.motion(1).frame(), 3);
    app.balloon(1).setY(-900);
    app.tick(12);
    EXPECT_EQ(app.balloon(1).y(), -900);
    EXPECT_EQ(app.startPlace(1).frame(), 5);
    app.tick();
    EXPECT_EQ(app.motion(1).frame(), 16);
    EXPECT_NE(app.balloon(1).y(), -900);
}

} // namespace
} // namespace qv::balloons::test
