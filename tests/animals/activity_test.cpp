// Entering, paging and leaving the animal sounds activity.

#include "tests/animals/animals_app.h"

#include <gmock/gmock.h>

namespace qv::animals::test {
namespace {

using ::testing::ElementsAre;

class AnimalsActivity : public ::testing::Test {
protected:
    // A fatal assertion inside a helper returns only from that helper; the wrapper makes it end
    // the caller too.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.toMainMenu()); }
    std::string count() { return app.field("animalCount"); }
    void leave() {
        ASSERT_TRUE(app.tap("myMainMenuAnimal"));
        // The title button showing again marks the main menu as back, which must happen within
        // twenty ticks.
        ASSERT_TRUE(app.tickUntil([this] { return app.button("BtnAccess_5") != nullptr; }, 20));
    }
    AnimalsApp app;
};

TEST_F(AnimalsActivity, EachEntryCountsOneVisitAndPlaysTheIntroIntoPageOne) {
    EXPECT_EQ(count(), "0");
    // Tapped directly, because enter() would run on to page one and the entry frame could not be
    // checked.
    ASSERT_TRUE(app.tap("BtnAccess_5"));
    ASSERT_NE(app.activity(), nullptr);
    EXPECT_EQ(app.activity()->frame(), 1);
    EXPECT_EQ(count(), "1");

    // The intro plays through frames 2 to 4 and stops on page 1, silencing every sound there.
    std::vector<int> frames;
    std::size_t mark = app.mark();
    // Four ticks reach frame 5; the two extra ones show that the clip stays there.
    for (int i = 0; i < 6; ++i) {
        app.tick();
        frames.push_back(app.activity()->frame());
    }
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 5, 5));
    EXPECT_FALSE(app.activity()->playing());
    EXPECT_THAT(app.audioSince(mark), ElementsAre("stop-all"));
    EXPECT_EQ(count(), "1");

    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    EXPECT_EQ(count(), "2");
}

TEST_F(AnimalsActivity, PagingOpeningReplayingAndReturningCountNoVisit) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // Opens page 2, where the owl's button stands; AnimalsSubMenu_3 returns there and
    // AnimalsNextBtn then goes back to page 1.
    ASSERT_TRUE(app.tap("AnimalsBackBtn"));
    ASSERT_TRUE(app.tap("AnaimalframOwl"));
    app.tick();
    ASSERT_TRUE(app.tap("playSoundAgain"));
    ASSERT_TRUE(app.tap("AnimalsSubMenu_3"));
    ASSERT_TRUE(app.tap("AnimalsNextBtn"));
    // Leaves time for a late count to show up.
    app.tick(30);
    EXPECT_EQ(count(), "1");
}

TEST_F(AnimalsActivity, TheArrowsClickAndThePageTheyShowSilencesIt) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    Clip& activity = *app.activity();

    std::size_t mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton("AnimalsBackBtn"));  // the forward arrow
    EXPECT_EQ(activity.frame(), kPage2Frame);
    EXPECT_FALSE(activity.playing());
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick, "stop-all"));
    EXPECT_EQ(app.button("AnimalsBackBtn"), nullptr);

    // The ticks show that page 2 holds still, and the fresh mark below keeps the first arrow's
    // sounds out of the second check.
    app.tick(3);
    EXPECT_EQ(activity.frame(), kPage2Frame);
    mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton("AnimalsNextBtn"));  // the back arrow
    EXPECT_EQ(activity.frame(), kPage1Frame);
    EXPECT_FALSE(activity.playing());
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick, "stop-all"));
}

} // namespace
} // namespace qv::animals::test
