// The tracing engine inside a real item: arming, presses and releases, the order of the arrows, the
// exact hit boxes of the arrows and the pencil tip, completion and the jingle's volume.

#include "tests/writing/writing_app.h"

#include "writing/drawings/tracing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace qv::writing::test {
namespace {

using ::testing::ElementsAre;

// Drives a real item with pointer input and reads the result from its clips. Before each test the
// fixture brings the app to the set menu; the test then opens an item, moves or presses the
// pointer, and ticks. The pencil follows the pointer at once, but arrows are counted on a tick, so
// a place visited without one has no effect. Progress is read from the stroke clip, whose frame is
// the rest frame plus the number of arrows passed.
class Tracing : public ::testing::Test {
protected:
    // A fatal assertion only leaves the helper it occurs in, so each step is wrapped to stop here
    // as well, and the test body is then skipped. The main menu has to come first because entering
    // taps one of its buttons.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter());
    }
    // The hit test counts as on while its frame listener is attached. The clip is looked up on
    // every call, because skipping to another item brings in another hit tester.
    bool testOn() { return app.itemChild(kHitTesterInstance).listening(Listen::EnterFrame, kHitTestHandler); }
    bool armed() { return app.itemChild(kPressInstance).listening(Listen::PointerDown, kPressDownHandler); }
    // A point on the sheet away from every arrow of the item.
    static constexpr Point kNowhere{150, 450};
    WritingApp app;
};

// The item is reached by tapping, not through openItem, which would tick past the very frames
// under test.
TEST_F(Tracing, PressesInTheItemsFirstFiveFramesDoNothingAndAnyPressAfterThemTurnsTheTestOn) {
    ASSERT_TRUE(app.tap("writingLetters_1"));
    ASSERT_TRUE(app.tap("WritingSkip"));  // b, its first arrow at the top of the stem
    const Point first = app.hitBoxCentre(1);
    for (int i = 0; i < kArmingTicks; ++i) {
        // Checked before each tick: the item is deaf on passes 0 to 4 and armed only after the
        // fifth tick. Each pass tries both a full tap and a press that stays down.
        EXPECT_FALSE(armed()) << "frame " << i;
        app.touch(first.x, first.y);
        app.press(first.x, first.y);  // and held on the first arrow
        app.tick();
    }
    EXPECT_TRUE(armed());
    EXPECT_FALSE(testOn());
    // The last early press is still held on the first arrow here. Ten more frames show that a
    // press begun before arming is not picked up later; it is let go only afterwards.
    app.tick(10);
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame);
    app.release(first.x, first.y);

    // A tap anywhere, released at once, turns the test on for good.
    app.touch(kNowhere.x, kNowhere.y);
    EXPECT_TRUE(testOn());
    app.tick(10);
    EXPECT_TRUE(testOn());
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame);
    // The pencil, still following the pointer, reaches the waiting arrow with no press.
    app.move(first.x, first.y);
    app.tick();
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 1);
}

TEST_F(Tracing, AReleaseBetweenArrowsTurnsNothingBackAndTheNextPressCarriesOn) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('l'));
    app.traceTo(2);
    app.release(kNowhere.x, kNowhere.y);
    app.tick(10);
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 2);
    EXPECT_FALSE(app.arrow(1).visible());
    EXPECT_FALSE(app.arrow(2).visible());
    EXPECT_TRUE(app.arrow(3).shown());
    // Only the waiting arrow has a hit box, so its presence shows that arrow 3 still waits after
    // the release.
    EXPECT_NE(app.arrow(3).findChild(kHitBoxInstance), nullptr);
    const Point third = app.hitBoxCentre(3);
    // The press lands on the arrow itself and takes the pencil there, so no separate move is
    // needed.
    app.press(third.x, third.y);
    app.tick();
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 3);
}

TEST_F(Tracing, AnArrowAheadOfTheWaitingOneDoesNotCount) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('l'));
    app.traceTo(2);
    // An arrow that is not waiting has no hit box to take a centre from, so its own place is used.
    const Point fifth = app.arrowPlace(5);
    app.move(fifth.x, fifth.y);
    app.tick(10);
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 2);
    EXPECT_EQ(app.arrow(5).findChild(kHitBoxInstance), nullptr);
    EXPECT_NE(app.arrow(3).findChild(kHitBoxInstance), nullptr);
}

TEST_F(Tracing, TracingTheArrowsBackwardsNeverCompletes) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('l'));  // one straight stroke: no arrow lies near another
    const int count = arrowsOf(*app.currentItem());
    // Turns the test on away from the path. Without it the backward run would leave the stroke at
    // rest for the wrong reason.
    app.press(kNowhere.x, kNowhere.y);
    for (int n = count; n >= 2; --n) {
        const Point p = app.arrowPlace(n);
        app.move(p.x, p.y);
        app.tick();
    }
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame);
    // Only arrow 1, reached last, counts.
    const Point p = app.arrowPlace(1);
    app.move(p.x, p.y);
    // The extra frames give a wrongly completed item time to leave its tracing frame before that
    // is checked.
    app.tick(40);
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 1);
    EXPECT_EQ(app.itemClip().frame(), kItemTracingFrame);
}

TEST_F(Tracing, ConsecutiveArrowsUnderTheTipPassInOneFrameWithOneSound) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('l'));
    app.traceTo(2);
    app.tick(5);  // the effects player back at rest
    // Arrows 4 and 5 moved onto arrow 3: the tip lies on all three boxes at once.
    const Point third = app.arrowPlace(3);
    // The arrows are children of the same item, so one's own coordinates can be given to another.
    // The place read above is in stage coordinates and would not fit here.
    app.arrow(4).setPosition(app.arrow(3).x(), app.arrow(3).y());
    app.arrow(5).setPosition(app.arrow(3).x(), app.arrow(3).y());
    const std::size_t mark = app.mark();
    app.move(third.x, third.y);
    app.tick();
    // Two arrows were traced before and three pass in this single tick: 2 + 3 = 5. The run ends at
    // arrow 6, which the tip does not touch and which becomes the waiting one in the same frame.
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 5);
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kSemi));
    for (int n = 3; n <= 5; ++n) EXPECT_FALSE(app.arrow(n).visible()) << n;
    EXPECT_TRUE(app.arrow(6).shown());
    EXPECT_NE(app.arrow(6).findChild(kHitBoxInstance), nullptr);
}

TEST_F(Tracing, TheHitBoxesAreTheDrawingsAndOnlyOverlapWithAreaCounts) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('l'));
    const Point at = app.arrowPlace(1);
    const Rect box = *app.arrow(1).child(kHitBoxInstance).bounds();
    constexpr double h = art::kArrowHitHalf;
    EXPECT_DOUBLE_EQ(box.x, at.x - h);
    EXPECT_DOUBLE_EQ(box.y, at.y - h);
    EXPECT_DOUBLE_EQ(box.w, 2 * h);
    EXPECT_DOUBLE_EQ(box.h, 2 * h);

    // Does two jobs: it brings the pencil to a known point so that its tip can be measured, and it
    // turns the test on for the edge checks below.
    app.press(kNowhere.x, kNowhere.y);
    constexpr double t = art::kPenTipHalf;
    const Rect tip = *app.itemChild(kPenInstance).child(kPenTipInstance).bounds();
    EXPECT_DOUBLE_EQ(tip.x, kNowhere.x - t);
    EXPECT_DOUBLE_EQ(tip.y, kNowhere.y - t);
    EXPECT_DOUBLE_EQ(tip.w, 2 * t);
    EXPECT_DOUBLE_EQ(tip.h, 2 * t);

    // Touching edges is no hit; a little closer is.
    for (Point touching : {Point{at.x + h + t, at.y}, Point{at.x, at.y - h - t}, Point{at.x - h - t, at.y + h + t}}) {
        // The three points put the tip against the right edge, the top edge and the lower left
        // corner of the box. At a distance of h + t the edges coincide and the shared area is
        // zero.
        app.move(touching.x, touching.y);
        app.tick();
        EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame) << touching.x << "," << touching.y;
    }
    // Half a unit inwards on both axes leaves an overlap of 0.5 by 0.5, and that small area
    // already counts.
    app.move(at.x - h - t + 0.5, at.y + h + t - 0.5);
    app.tick();
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 1);
}

TEST_F(Tracing, ThePencilFollowsThePointerTakesNoTapsAndTheNextItemsPencilTakesOver) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('a'));
    Clip* pen = &app.itemChild(kPenInstance);
    EXPECT_EQ(app.runtime().dragged(), pen);
    EXPECT_TRUE(pen->shown());
    app.move(321, 234);
    // Read without a tick in between, so the pencil must follow the move itself and not the next
    // frame.
    EXPECT_DOUBLE_EQ(pen->stagePosition().x, 321);
    EXPECT_DOUBLE_EQ(pen->stagePosition().y, 234);

    // The pencil lies over the skip button as it is pressed; the button still takes the tap.
    Clip* skip = app.button("WritingSkip");
    ASSERT_NE(skip, nullptr);
    const Point c = *Session::centreOf(*skip);
    app.move(c.x, c.y);
    app.press(c.x, c.y);
    app.release(c.x, c.y);
    EXPECT_EQ(app.itemClassGlyph(), 'b');
    // The skip replaced the item, so the pencil has to be looked up again; the earlier pointer was
    // to the pencil of 'a'. The new one must already stand at the pointer, though nothing has
    // moved since.
    pen = &app.itemChild(kPenInstance);
    EXPECT_EQ(app.runtime().dragged(), pen);
    EXPECT_DOUBLE_EQ(pen->stagePosition().x, c.x);
}

TEST_F(Tracing, OnceCompleteTheItemHearsNoMorePressesAndNoArrowCounts) {
    ASSERT_NO_FATAL_FAILURE(app.openItem('h'));  // a path of all fifteen arrows
    app.traceAll();
    EXPECT_EQ(app.itemClip().frame(), kItemFinishedFrame);
    for (int n = 1; n <= kArrowCount; ++n) EXPECT_FALSE(app.arrow(n).visible()) << n;
    EXPECT_FALSE(armed());
    EXPECT_FALSE(testOn());
    // Kept as a reference after completion, so the presses below are judged by whether the frame
    // changes and not by a fixed number.
    const int strokeFrame = app.stroke().frame();
    for (int n = 1; n <= kArrowCount; ++n) {
        const Point p = app.arrowPlace(n);
        app.press(p.x, p.y);
        app.tick();
        app.release(p.x, p.y);
    }
    EXPECT_FALSE(testOn());
    EXPECT_EQ(app.stroke().frame(), strokeFrame);
    EXPECT_EQ(app.itemChild(kPressInstance).frame(), kPressDisarmedFrame);
}

// The stored text of the effects volume and the volume expected in the jingle's log line. Numbers
// above 1 are cut to 1, empty text is silent, and text that is no number plays at full volume.
struct VolumeRow {
    const char* stored;
    const char* heard;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct. It
// makes a failing row show its stored text.
void PrintTo(const VolumeRow& row, std::ostream* os) { *os << '"' << row.stored << '"'; }

// The base fixture is a plain test, so the parameter interface is added here to supply GetParam
// while the setup and the app are inherited.
class JingleVolume : public Tracing, public ::testing::WithParamInterface<VolumeRow> {};

TEST_P(JingleVolume, TheJinglePlaysAtTheEffectsVolumeAndTheNameStillFollows37FramesLater) {
    app.clip("PlayerInfoHolder/saveSoundFX").setText(GetParam().stored);
    ASSERT_NO_FATAL_FAILURE(app.openItem('i'));
    const std::size_t mark = app.mark();
    app.traceAll();
    const std::uint64_t done = app.runtime().ticks();
    app.tick(40);
    EXPECT_THAT(app.lines(mark, kJingle), ElementsAre(std::string(kJingle) + " " + GetParam().heard));
    // If tracing ended on tick 100, the jingle is logged on 101 and the name on 138, which is 37
    // frames later. The 40 ticks run above reach 140 and so cover both.
    EXPECT_EQ(app.tickOf(mark, kJingle), done + 1);
    EXPECT_EQ(app.itemClip().frame(), kItemNamedFrame);
    EXPECT_EQ(app.tickOf(mark, "sound SFXsound_highI"), done + 38);
}

INSTANTIATE_TEST_SUITE_P(Writing, JingleVolume,
                         ::testing::Values(VolumeRow{"1", "1"}, VolumeRow{"0.5", "0.5"}, VolumeRow{"0", "0"},
                                           VolumeRow{"", "0"}, VolumeRow{"2", "1"}, VolumeRow{"loud", "1"}),
                         [](const auto& item) {
                             // Test names may hold only letters, digits and underscores, so the
                             // empty text and "0.5" get words of their own; the others become
                             // names such as Stored_1 and Stored_loud.
                             const std::string stored = item.param.stored;
                             return stored.empty() ? std::string("Empty")
                                                   : stored == "0.5" ? std::string("Half") : "Stored_" + stored;
                         });

} // namespace
} // namespace qv::writing::test
