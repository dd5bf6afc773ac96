// The handwriting screen: entering, choosing a set, moving through it, finishing it, the way back to
// the set menu and the way out to the main menu with its save.

#include "tests/writing/writing_app.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace qv::writing::test {
namespace {

using ::testing::ElementsAre;

// Index 0 rises when a set is chosen, the others when the small letters, the capitals or the
// digits are finished. `DoneRow::counter` and the lists the tests expect rely on this order.
constexpr const char* kCounters[] = {"writingCount", "writingLowerCount", "writingUpperCount", "writingNumsCount"};

class WritingScreen : public ::testing::Test {
protected:
    // An ASSERT in a helper only returns from that helper, so calls to such helpers are wrapped in
    // ASSERT_NO_FATAL_FAILURE to end the caller as well. When SetUp fails this way, the test body
    // is not run.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.toMainMenu()); }

    std::vector<std::string> counters() {
        std::vector<std::string> out;
        for (const char* c : kCounters) out.push_back(app.field(c));
        return out;
    }
    // Traces the current item and waits until it has said its name.
    void traceAndWaitForName() {
        // Tracing starts only after the arming ticks. The name comes 38 ticks after the last
        // arrow, one to the jingle and 37 more, so a limit of 60 leaves room.
        app.tick(kArmingTicks);
        app.traceAll();
        ASSERT_TRUE(app.tickUntil([this] { return app.itemClip().frame() == kItemNamedFrame; }, 60));
    }
    // From the set menu: open the set, skip to its last item, trace it and tap next.
    void finishSet(GlyphSet set) {
        // Must start on the set menu. The last item has no skip button, so the loop ends there,
        // and that is the one item traced.
        ASSERT_TRUE(app.tap(WritingApp::setHandler(set)));
        while (app.buttonShown(kSkipInstance)) ASSERT_TRUE(app.tap("WritingSkip"));
        ASSERT_NO_FATAL_FAILURE(traceAndWaitForName());
        ASSERT_TRUE(app.tap("WritingNext"));
    }

    WritingApp app;
};

TEST_F(WritingScreen, EnteringPlaysTheEntranceIntoTheSetMenu) {
    ASSERT_TRUE(app.tap("BtnAccess_3"));
    ASSERT_NE(app.screen(), nullptr);
    EXPECT_EQ(app.screen()->type().name(), kScreenType);
    EXPECT_EQ(app.screen()->frame(), 1);
    std::vector<int> frames;
    // Four ticks lead from frame 1 to 5; the two after them show that the screen rests there.
    for (int i = 0; i < 6; ++i) {
        app.tick();
        frames.push_back(app.screen()->frame());
    }
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 5, 5));
    EXPECT_FALSE(app.screen()->playing());
    for (const char* handler : {"writingLetters_1", "writingLetters_2", "writingLetters_3", "myMainMenuWriting"})
        EXPECT_NE(app.button(handler), nullptr) << handler;
    EXPECT_EQ(app.clip("WritingGame/mymenu_btn").type().name(), kMainMenuButtonType);
    EXPECT_THAT(counters(), ElementsAre("0", "0", "0", "0"));
}

// Where a set starts. `label` is both the screen's frame label and the name of the test case, so
// it has to be unique among the rows.
struct SetRow {
    GlyphSet set;
    int firstFrame;
    const char* label;
    const char* firstItem;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const SetRow& row, std::ostream* os) { *os << row.label; }

class EverySet : public WritingScreen, public ::testing::WithParamInterface<SetRow> {};

TEST_P(EverySet, TheSetButtonClicksCountsAndStartsTheFirstItemWaitingOnItsFirstArrow) {
    const SetRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(app.enter());
    const std::size_t mark = app.mark();
    ASSERT_TRUE(app.tap(WritingApp::setHandler(row.set)));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
    // Choosing a set raises the shared count at once, before anything is traced; the set's own
    // counter waits until the set is finished.
    EXPECT_EQ(app.field("writingCount"), "1");
    EXPECT_EQ(app.screen()->frame(), row.firstFrame);
    EXPECT_EQ(app.screen()->label(), row.label);
    EXPECT_FALSE(app.screen()->playing());
    EXPECT_EQ(app.itemClip().type().name(), row.firstItem);

    // The first item has no back button; it hides next and shows skip.
    EXPECT_EQ(app.screenButton(kBackInstance), nullptr);
    EXPECT_FALSE(app.buttonShown(kNextInstance));
    EXPECT_TRUE(app.buttonShown(kSkipInstance));
    EXPECT_EQ(app.arrow(1).frame(), kArrowWaitingFrame);
    EXPECT_FALSE(app.arrow(1).playing());
    EXPECT_TRUE(app.arrow(1).shown());
    for (int n = 2; n <= kArrowCount; ++n) EXPECT_FALSE(app.arrow(n).visible()) << n;

    // Back on the set menu, the same set counts again.
    ASSERT_TRUE(app.tap("WritingMenu"));
    ASSERT_TRUE(app.tap(WritingApp::setHandler(row.set)));
    EXPECT_THAT(counters(), ElementsAre("2", "0", "0", "0"));
}

INSTANTIATE_TEST_SUITE_P(Writing, EverySet,
                         ::testing::Values(SetRow{GlyphSet::Lower, 6, "writingGame_1", "Writing_LowerCase_a_892"},
                                           SetRow{GlyphSet::Upper, 34, "writingGame_2", "Writing_UpperCase_A_960"},
                                           SetRow{GlyphSet::Digits, 62, "writingGame_3", "Writing_1_1012"}),
                         [](const auto& item) { return std::string(item.param.label); });

TEST_F(WritingScreen, SkipAndBackMoveOneItemAndEveryArrivalStartsTheItemAfresh) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_1"));
    // Half-trace a, then skip: b starts with next hidden and skip and back shown.
    app.tick(kArmingTicks);
    app.traceTo(3);
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + 3);
    std::size_t mark = app.mark();
    ASSERT_TRUE(app.tap("WritingSkip"));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
    EXPECT_EQ(app.screen()->frame(), 7);
    EXPECT_EQ(app.itemClip().type().name(), "Writing_LowerCase_b_907");
    EXPECT_FALSE(app.buttonShown(kNextInstance));
    EXPECT_TRUE(app.buttonShown(kSkipInstance));
    EXPECT_TRUE(app.buttonShown(kBackInstance));

    // Back from b shows a from its start: first arrow waiting, nothing drawn.
    app.tick(5);  // the effects player back at rest, so the next click sounds
    mark = app.mark();
    ASSERT_TRUE(app.tap("WritingBack"));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
    EXPECT_EQ(app.screen()->frame(), 6);
    EXPECT_EQ(app.arrow(1).frame(), kArrowWaitingFrame);
    for (int n = 2; n <= kArrowCount; ++n) EXPECT_FALSE(app.arrow(n).visible()) << n;
    app.tick(kArmingTicks);
    // Read after the arming time, so a stroke that had kept its three steps would show here as
    // kStrokeRestFrame + 3. The rest frame has no drawing, so no line is on the screen yet.
    EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame);
    EXPECT_EQ(app.stroke().type().drawingAt(kStrokeRestFrame), nullptr);

    // Nothing counts on the way.
    EXPECT_THAT(counters(), ElementsAre("1", "0", "0", "0"));
}

TEST_F(WritingScreen, LastItemsHaveNoSkipAndFirstItemsNoBack) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // All three sets run in one session, so each round has to end back on the set menu, where the
    // next set's button is.
    for (GlyphSet set : {GlyphSet::Lower, GlyphSet::Upper, GlyphSet::Digits}) {
        ASSERT_TRUE(app.tap(WritingApp::setHandler(set)));
        EXPECT_EQ(app.screenButton(kBackInstance), nullptr);
        while (app.buttonShown(kSkipInstance)) ASSERT_TRUE(app.tap("WritingSkip"));
        const TracingItem& last = *app.currentItem();
        EXPECT_EQ(kindOf(last).place, Place::Last);
        // A null button says more than a hidden one: the last item has no skip button at all,
        // while next is only checked for not being shown.
        EXPECT_EQ(app.screenButton(kSkipInstance), nullptr);
        EXPECT_FALSE(app.buttonShown(kNextInstance));
        // Until it is traced the next button stays hidden, however long the child waits.
        app.tick(100);
        EXPECT_FALSE(app.buttonShown(kNextInstance));
        ASSERT_TRUE(app.tap("WritingMenu"));
    }
}

// The z frame leaves the back button as y left it. Skipping leaves y with back still showing;
// naming y hides back, and next shows only from then on. From a on frame 6, y is 24 skips away, on
// frame 30.
TEST_F(WritingScreen, TheLastItemsBackButtonKeepsWhatTheItemBeforeLeftIt) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_1"));
    while (app.itemClassGlyph() != 'y') ASSERT_TRUE(app.tap("WritingSkip"));
    // y left by its skip button before its end: z shows the back button while it is traced.
    ASSERT_TRUE(app.tap("WritingSkip"));
    EXPECT_EQ(app.itemClassGlyph(), 'z');
    EXPECT_TRUE(app.buttonShown(kBackInstance));
    ASSERT_NO_FATAL_FAILURE(traceAndWaitForName());
    EXPECT_TRUE(app.buttonShown(kNextInstance));
    EXPECT_FALSE(app.buttonShown(kBackInstance));

    // y traced and left by next: z starts with the back button hidden.
    ASSERT_TRUE(app.tap("WritingMenu"));
    ASSERT_TRUE(app.tap("writingLetters_1"));
    while (app.itemClassGlyph() != 'y') ASSERT_TRUE(app.tap("WritingSkip"));
    ASSERT_NO_FATAL_FAILURE(traceAndWaitForName());
    ASSERT_TRUE(app.tap("WritingNext"));
    EXPECT_EQ(app.itemClassGlyph(), 'z');
    EXPECT_FALSE(app.buttonShown(kBackInstance));
    EXPECT_FALSE(app.buttonShown(kNextInstance));
}

struct DoneRow {
    GlyphSet set;
    int doneFrame;
    int counter;  // index into kCounters
};

void PrintTo(const DoneRow& row, std::ostream* os) { *os << "frame " << row.doneFrame; }

class EveryDoneFrame : public WritingScreen, public ::testing::WithParamInterface<DoneRow> {};

TEST_P(EveryDoneFrame, FinishingTheSetRaisesItsOwnCounterEveryTimeAndWellDoneLeadsBack) {
    const DoneRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_NO_FATAL_FAILURE(finishSet(row.set));
    EXPECT_EQ(app.screen()->frame(), row.doneFrame);
    EXPECT_FALSE(app.screen()->playing());
    std::vector<std::string> expected{"1", "0", "0", "0"};
    // For the digits, counter 3, this gives 1, 0, 0, 1: one set chosen and one set of digits
    // finished.
    expected[static_cast<std::size_t>(row.counter)] = "1";
    EXPECT_EQ(counters(), expected);

    // Lets the effects player come to rest, so that the click of the next tap sounds.
    app.tick(5);
    const std::size_t mark = app.mark();
    ASSERT_TRUE(app.tap("WritingWellDone_Btn"));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
    EXPECT_EQ(app.screen()->frame(), kSetMenuFrame);
    EXPECT_EQ(counters(), expected);

    // A second round through the same set raises both counts to 2, so a finish counts every time
    // and not just the first.
    ASSERT_NO_FATAL_FAILURE(finishSet(row.set));
    EXPECT_EQ(app.screen()->frame(), row.doneFrame);
    expected[0] = "2";
    expected[static_cast<std::size_t>(row.counter)] = "2";
    EXPECT_EQ(counters(), expected);
}

// The done frames follow the items, one frame each: small letters on 6 to 31 lead to 32, capitals
// on 34 to 59 to 60, and the digits on 62 to 70, nine frames, to 71.
INSTANTIATE_TEST_SUITE_P(Writing, EveryDoneFrame,
                         ::testing::Values(DoneRow{GlyphSet::Lower, 32, 1}, DoneRow{GlyphSet::Upper, 60, 2},
                                           DoneRow{GlyphSet::Digits, 71, 3}),
                         [](const auto& item) { return "Frame" + std::to_string(item.param.doneFrame); });

TEST_F(WritingScreen, SkippingAToYAndTracingZFinishesTheSmallLetters) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_1"));
    int skips = 0;
    while (app.buttonShown(kSkipInstance)) {
        ASSERT_TRUE(app.tap("WritingSkip"));
        ++skips;
    }
    // 26 letters need 25 skips, from frame 6 to 31, and next on z then leads to 32. The set's
    // count rises although the first 25 letters were never traced.
    EXPECT_EQ(skips, 25);
    ASSERT_NO_FATAL_FAILURE(traceAndWaitForName());
    ASSERT_TRUE(app.tap("WritingNext"));
    EXPECT_EQ(app.screen()->frame(), 32);
    EXPECT_EQ(app.field("writingLowerCount"), "1");
}

TEST_F(WritingScreen, TheSetMenuButtonSoundsTheJingleOverTheMenuAndNoNameFollows) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_3"));
    app.tick(kArmingTicks);
    app.traceTo(3);
    std::size_t mark = app.mark();
    // Leaving for the set menu sends the item to its jingle frame on the way out, so the jingle
    // follows the click even though only three arrows were traced.
    ASSERT_TRUE(app.tap("WritingMenu"));
    EXPECT_EQ(app.screen()->frame(), kSetMenuFrame);
    EXPECT_EQ(app.item(), nullptr);
    // Longer than the 37 frames from jingle to name, so a name still to come would turn up in the
    // list.
    app.tick(60);
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick, kJingle));
    EXPECT_THAT(counters(), ElementsAre("1", "0", "0", "0"));
}

TEST_F(WritingScreen, TheSetMenuButtonPlaysTheJingleAgainAfterTheNameButNotTwiceDuringIt) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_1"));
    ASSERT_NO_FATAL_FAILURE(traceAndWaitForName());
    // The item now stands on its named frame, so the jump back to the jingle frame is a real move
    // and starts the jingle anew.
    std::size_t mark = app.mark();
    ASSERT_TRUE(app.tap("WritingMenu"));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick, kJingle));

    // During the jingle the item already stands on the jingle frame: a jump there starts nothing.
    ASSERT_TRUE(app.tap("writingLetters_1"));
    app.tick(kArmingTicks);
    app.traceAll();
    // The jingle starts on the first of these ticks and the name would come 37 later, so the fifth
    // falls inside the jingle.
    app.tick(5);
    ASSERT_EQ(app.itemClip().frame(), kItemJingleFrame);
    mark = app.mark();
    ASSERT_TRUE(app.tap("WritingMenu"));
    app.tick(60);
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
}

TEST_F(WritingScreen, SkippingWhileTheJinglePlaysLeavesTheItemUnnamed) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    ASSERT_TRUE(app.tap("writingLetters_1"));
    // Moves on to b, since the first item has no back button to check below.
    ASSERT_TRUE(app.tap("WritingSkip"));
    app.tick(kArmingTicks);
    std::size_t mark = app.mark();
    app.traceAll();
    app.tick(2);
    // The item shows skip and back until its name.
    EXPECT_EQ(app.itemClip().frame(), kItemJingleFrame);
    EXPECT_TRUE(app.buttonShown(kSkipInstance));
    EXPECT_TRUE(app.buttonShown(kBackInstance));
    EXPECT_FALSE(app.buttonShown(kNextInstance));
    ASSERT_TRUE(app.tap("WritingSkip"));
    EXPECT_EQ(app.itemClassGlyph(), 'c');
    app.tick(60);
    std::vector<std::string> heard = app.audioSince(mark);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kJingle), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound SFXsound_highB"), 0);
}

TEST_F(WritingScreen, TheMainMenuButtonClicksSavesEveryCounterAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(app.enter());
    // Leaves the counts at 1, 0, 0, 1, so the records below show that counters still at zero are
    // saved too.
    ASSERT_NO_FATAL_FAILURE(finishSet(GlyphSet::Digits));
    ASSERT_TRUE(app.tap("WritingWellDone_Btn"));
    app.tick(5);

    const std::size_t mark = app.mark();
    ASSERT_TRUE(app.tap("myMainMenuWriting"));
    EXPECT_EQ(app.runtime().root().frame(), 38);
    EXPECT_EQ(app.runtime().root().label(), "MainMenuGame");
    EXPECT_EQ(app.screen(), nullptr);
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick));
    // The four records come in the order of kCounters, each under its counter's name with "my" in
    // front and a capital W.
    EXPECT_THAT(app.lines(mark, "record myWriting"),
                ElementsAre("record myWritingCount gameinfo \"1\"", "record myWritingLowerCount gameinfo \"0\"",
                            "record myWritingUpperCount gameinfo \"0\"", "record myWritingNumsCount gameinfo \"1\""));
    EXPECT_EQ(app.platform().store().get("myWritingNumsCount", "gameinfo"), "1");
}

TEST_F(WritingScreen, CountsOutlastARestartOnlyOnceTheMainMenuButtonHasSaved) {
    // The process id keeps test processes that run side by side out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("qv_writing_restart_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "records.sqlite";
    {
        // Each app lives in a block of its own, so it is destroyed before the next one opens the
        // same file.
        WritingApp first(file);
        ASSERT_NO_FATAL_FAILURE(first.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(first.enter());
        ASSERT_TRUE(first.tap("writingLetters_1"));
        EXPECT_EQ(first.field("writingCount"), "1");
    }
    {
        WritingApp second(file);
        ASSERT_NO_FATAL_FAILURE(second.toMainMenu());
        // The first app raised the count but ended without the main menu button, so the file still
        // gives 0.
        EXPECT_EQ(second.field("writingCount"), "0");
        ASSERT_NO_FATAL_FAILURE(second.enter());
        ASSERT_TRUE(second.tap("writingLetters_1"));
        ASSERT_TRUE(second.tap("WritingMenu"));
        ASSERT_TRUE(second.tap("myMainMenuWriting"));
    }
    {
        WritingApp third(file);
        ASSERT_NO_FATAL_FAILURE(third.toMainMenu());
        // 1 and not 2: only the second app's choice was saved.
        EXPECT_EQ(third.field("writingCount"), "1");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qv::writing::test
