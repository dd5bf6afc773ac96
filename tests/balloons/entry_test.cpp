// Coming into the game: the visit count, the screen's frames, the crosshair under the pointer and the
// balloons at their drawn start places.

#include "tests/balloons/balloons_app.h"

#include <gmock/gmock.h>

namespace qv::balloons::test {
namespace {

using ::testing::ElementsAre;

TEST(Entry, EachEntryCountsOneVisitOnTheRootsStopFrameAndTheScreenRunsOnItsFifthFrame) {
    BalloonsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    Clip& root = app.runtime().root();
    std::vector<int> rootFrames, gameFrames;
    std::vector<std::string> counts;
    for (int i = 0; i < 6; ++i) {
        rootFrames.push_back(root.frame());
        gameFrames.push_back(app.game().frame());
        counts.push_back(app.field("balloonCount"));
        app.tick();
    }
    EXPECT_THAT(rootFrames, ElementsAre(54, 55, 56, 57, 58, 58));
    EXPECT_THAT(gameFrames, ElementsAre(1, 2, 3, 4, 5, 5));
    EXPECT_THAT(counts, ElementsAre("0", "0", "0", "0", "1", "1"));
    EXPECT_FALSE(app.game().playing());
    EXPECT_EQ(app.score(), "0");
    // The script clips are hidden; the crosshair rests with its hit area parked.
    EXPECT_FALSE(app.tester().visible());
    EXPECT_FALSE(app.shooter().visible());
    EXPECT_FALSE(app.in("endgame1").visible());
    EXPECT_EQ(app.cursor().frame(), 1);
    EXPECT_FALSE(app.cursor().playing());
    EXPECT_EQ(app.hitArea().y(), -1000);
    EXPECT_EQ(app.tester().frame(), 1);

    app.tapMenuButton();
    ASSERT_TRUE(app.onMainMenu());
    ASSERT_TRUE(app.tickUntil([&] { return app.button("BtnAccess_4") != nullptr; }, 10));
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.tick(4);
    EXPECT_EQ(app.field("balloonCount"), "2");
}

TEST(Entry, TheCrosshairFollowsThePointerAndTakesNoTapAway) {
    BalloonsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // Dragged from the screen's first frame: it stands where the title button was tapped.
    EXPECT_EQ(app.cursor().stagePosition().x, app.runtime().pointer().x);
    EXPECT_EQ(app.cursor().stagePosition().y, app.runtime().pointer().y);
    app.tick(kTicksToArm);

    const Point points[] = {{10, 10}, {799, 479}, {400, 240}, {0, 300}};
    for (Point p : points) {
        app.move(p.x, p.y);
        EXPECT_EQ(app.cursor().stagePosition().x, p.x);
        EXPECT_EQ(app.cursor().stagePosition().y, p.y);
        app.tick();
        EXPECT_EQ(app.cursor().stagePosition().x, p.x) << "the crosshair stays put between moves";
    }
    app.press(123, 45);
    EXPECT_EQ(app.cursor().stagePosition().x, 123);
    app.release(321, 54);
    EXPECT_EQ(app.cursor().stagePosition().x, 321);
    EXPECT_EQ(app.cursor().stagePosition().y, 54);

    // Under the crosshair the menu button still takes its tap.
    app.tick(3);
    app.tapMenuButton();
    EXPECT_TRUE(app.onMainMenu());
}

// The start places, each frame's place as the game's layout has it (relative to the balloon slot).
struct Place {
    int frame;
    double x;
    double y;
};
const Place kPlaces[] = {
    {1, 0, 0},     {2, 104, 0},   {3, 190, 0},   {4, 271, 0},   {5, 349, 0},   {6, 431, 0},   {7, 529, 0},
    {8, 633, 0},   {9, 0, 73},    {10, 104, 73}, {11, 190, 73}, {12, 271, 73}, {13, 349, 73}, {14, 431, 73},
    {15, 529, 73}, {16, 633, 73}, {17, 0, 104},  {18, 104, 104}, {19, 190, 104}, {20, 271, 104}, {21, 349, 104},
    {22, 431, 104}, {23, 529, 104}, {24, 633, 104}, {25, 431, 73},
};

TEST(StartPlaces, EachBalloonStandsAtItsDrawnPlaceFromTheFrameItComesOn) {
    BalloonsApp app;
    // Slots 1 to 5 draw frames 1, 14, 25, 9 and 24; the rest draw from the generator.
    for (int f : {1, 14, 25, 9, 24}) app.queueBalloon(f);
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    const Place expected[] = {{1, 0, 0}, {14, 431, 73}, {25, 431, 73}, {9, 0, 73}, {24, 633, 104}};
    for (int slot = 1; slot <= 5; ++slot) {
        const Place& p = expected[slot - 1];
        Clip& b = app.balloon(slot);
        EXPECT_EQ(app.startPlace(slot).frame(), p.frame) << slot;
        EXPECT_FALSE(app.startPlace(slot).playing()) << slot;
        // Before anything is drawn, so (0, 0) is never seen unless it is the place drawn.
        EXPECT_EQ(b.x(), p.x) << slot;
        EXPECT_EQ(b.y(), p.y) << slot;
        const Point slotAt = slotPosition(slot);
        EXPECT_EQ(b.stagePosition().x, slotAt.x + p.x) << slot;
        EXPECT_EQ(b.stagePosition().y, slotAt.y + p.y) << slot;
    }
    // Every balloon starts below the stage's bottom edge and rises into view.
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_GE(app.hitBoxCentre(slot).y, 480) << slot;
}

TEST(StartPlaces, EveryFrameOfTheStartPlacePutsItsBalloonAtItsOwnPlace) {
    BalloonsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.freeze(1);
    for (const Place& p : kPlaces) {
        app.queueRandom(pickFor(p.frame, 25));
        // Sent to its frame 1 and played, as the top test and the pop do.
        app.runtime().deliver([&] { app.startPlace(1).gotoAndPlay(1); });
        EXPECT_EQ(app.startPlace(1).frame(), p.frame);
        EXPECT_FALSE(app.startPlace(1).playing());
        EXPECT_EQ(app.balloon(1).x(), p.x) << p.frame;
        EXPECT_EQ(app.balloon(1).y(), p.y) << p.frame;
    }
    // Resting on frame 1, it draws anew when sent there again.
    app.queueRandom(pickFor(1, 25));
    app.runtime().deliver([&] { app.startPlace(1).gotoAndPlay(1); });
    ASSERT_EQ(app.startPlace(1).frame(), 1);
    app.queueRandom(pickFor(9, 25));
    app.runtime().deliver([&] { app.startPlace(1).gotoAndPlay(1); });
    EXPECT_EQ(app.startPlace(1).frame(), 9);
    EXPECT_EQ(app.balloon(1).y(), 73);
}

} // namespace
} // namespace qv::balloons::test
