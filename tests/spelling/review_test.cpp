// The word review: entering a page's review, word by word with the arrows, list by list with the
// skip bars, and taps while a word comes in or leaves.

#include "tests/spelling/spelling_app.h"

#include "spelling/review_table.h"
#include "spelling/word_review.h"

#include <gmock/gmock.h>

namespace qv::spelling::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first word frame of every list, page by page.
TEST(ReviewTable, ListsStartWhereTheirLevelsWordsBegin) {
    // The gap between neighbouring starts is the number of words in the earlier list. On page 1,
    // list 10 starts at 50 and list 11 at 54, so list 10 holds four words.
    const std::vector<int> page1{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 54, 59, 64, 69, 74, 79, 84, 89, 94, 99, 104};
    const std::vector<int> page2{5, 10, 15, 20, 25, 29, 34, 39, 43, 48, 52, 57, 61, 65, 70};
    const std::vector<int> page3{5, 10, 15, 20, 25, 30, 35, 39, 44, 49, 52, 57, 62, 67, 72, 75, 80, 85, 90, 95, 100};
    const std::vector<int>* pages[] = {&page1, &page2, &page3};
    // A page's last word frame is the start of its last list plus that list's words, less one: 104
    // + 5 - 1 = 108 on page 1, and 100 + 10 - 1 = 109 on page 3, whose last list has ten words.
    const int last[] = {108, 74, 109};
    for (const ReviewMember& r : kReviews) {
        const auto& expected = *pages[r.page - 1];
        const ClipType& type = appLibrary().type(r.clipClass);
        ASSERT_EQ(listCount(r.page), static_cast<int>(expected.size()));
        for (int list = 1; list <= listCount(r.page); ++list) {
            EXPECT_EQ(listFrame(r.page, list), expected[static_cast<std::size_t>(list - 1)]) << r.page << " " << list;
            // The table and the clip's own labels must give the same frame, because a jump may go
            // by either.
            EXPECT_EQ(type.frameOf(listLabel(list)), expected[static_cast<std::size_t>(list - 1)]);
        }
        EXPECT_EQ(lastWordFrame(r.page), last[r.page - 1]);
        EXPECT_EQ(type.frameCount(), last[r.page - 1]);
    }
}

// Fixture that opens one page's review through the real menus. Call open() first: it sets
// reviewType, by which review() finds the clip, and the other readers dereference what review()
// returns.
class Review : public ::testing::Test {
protected:
    void open(int page) {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        app.setField("levelStage", "58");
        app.setField("ZoneSelect", std::to_string(page));
        ASSERT_NO_FATAL_FAILURE(app.enter());
        app.mustTap("wordSelectNewMenu" + std::to_string(page));
        reviewType = kReviews[static_cast<std::size_t>(page - 1)].clipClass;
        ASSERT_NE(review(), nullptr);
    }
    // The review on one of its word frames, its word come in.
    void at(int frame) {
        // The jump skips the words between, and the ninth tick after a word appears is the first
        // on which its arrows can show.
        review()->gotoAndStop(frame);
        app.tick(9);
    }
    Clip* review() { return app.ofType(reviewType); }
    Clip* arrow(std::string_view name) { return review()->findChild(name); }
    Clip& bar() { return review()->child(kSkipBarName); }
    // An arrow the frame doesn't hold and one that is hidden both count as not shown. Tests that
    // must tell the two apart look at arrow() itself.
    bool shown(std::string_view name) { return arrow(name) && arrow(name)->visible(); }

    std::string_view reviewType;
    SpellingApp app;
};

TEST_F(Review, EnteringPageTwoShowsItsFirstWordWithOnlyTheNextArrow) {
    ASSERT_NO_FATAL_FAILURE(open(2));
    EXPECT_EQ(review()->frame(), 1);
    app.tick(3);
    EXPECT_EQ(review()->frame(), 4);
    app.tick();
    EXPECT_EQ(review()->frame(), 5);
    EXPECT_FALSE(review()->playing());
    EXPECT_FALSE(shown(kReviewNextName));
    EXPECT_EQ(arrow(kReviewBackName), nullptr);
    EXPECT_EQ(bar().type().name(), "SpellingbtnSkip1_576");
    EXPECT_EQ(bar().findChild(kReviewBackName), nullptr) << "bar 1 has no rewind arrow";

    // The arrows and the skip bar's button both stay away for eight ticks after the word appears
    // and arrive together on the ninth.
    for (int i = 0; i < 8; ++i) {
        app.tick();
        EXPECT_FALSE(shown(kReviewNextName));
        EXPECT_EQ(app.button("SpellingSelectFastFBtn_1"), nullptr);
    }
    app.tick();
    EXPECT_TRUE(shown(kReviewNextName));
    EXPECT_NE(app.button("SpellingSelectFastFBtn_1"), nullptr);
    EXPECT_EQ(app.spelling()->frame(), 182);
    EXPECT_TRUE(app.clip("SpellingGame/mymenu_btn").visible());
}

// One arrow tap and its outcome. In the cases below a Next step takes 10 ticks and a Back step 11;
// newList says whether the skip bar is replaced by another clip.
struct Step {
    int page;
    int from;
    bool next;
    int ticks;  // from the tap until the review stands on the next word
    int to;
    const char* bar;
    bool newList;
};

void PrintTo(const Step& s, std::ostream* os) { *os << "page " << s.page << " from " << s.from; }

class WordStep : public Review, public ::testing::WithParamInterface<Step> {};

TEST_P(WordStep, AnArrowClicksAndStepsOneWordOnceTheWordHasLeft) {
    const Step& s = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(s.page));
    ASSERT_NO_FATAL_FAILURE(at(s.from));
    // Kept as an address, so that the check after the step can tell a bar that stayed from a new
    // one, even where the type name alone would not show it.
    Clip* barBefore = &bar();
    const auto from = app.mark();
    app.mustTap(s.next ? "SpellingSelectNextBtn_1" : "SpellingSelectBackBtn_1");
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick));
    EXPECT_EQ(review()->child(kPictureName).label(), s.next ? "nextWord" : "backWord");
    // Stopping one tick short pins the exact moment of the step: the old word must still stand
    // here, and the next tick must bring the new one.
    app.tick(s.ticks - 1);
    EXPECT_EQ(review()->frame(), s.from);
    app.tick();
    EXPECT_EQ(review()->frame(), s.to);
    EXPECT_EQ(bar().type().name(), s.bar);
    EXPECT_EQ(&bar() != barBefore, s.newList);
    // Hidden again until the new word has come in.
    EXPECT_FALSE(shown(kReviewNextName));
    EXPECT_FALSE(shown(kReviewBackName));
    app.tick(9);
    EXPECT_TRUE(shown(kReviewNextName));
    // Frame 5 is a page's first word, with nothing before it, so the step from 6 to 5 must end
    // without a Back arrow.
    EXPECT_EQ(shown(kReviewBackName), s.to != 5);
}

// Two cases cross a list border: 19 to 20 enters list 4 of page 1, and 29 to 28 goes back into
// list 5 of page 2. The other two stay inside a list, so the bar must remain the same clip.
INSTANTIATE_TEST_SUITE_P(Arrows, WordStep,
                         ::testing::Values(Step{1, 19, true, 10, 20, "SpellingbtnSkip4_598", true},
                                           Step{2, 29, false, 11, 28, "SpellingbtnSkip5_604", true},
                                           Step{3, 50, true, 10, 51, "SpellingbtnSkip10_634", false},
                                           Step{1, 6, false, 11, 5, "SpellingbtnSkip1_576", false}));

struct LastWord {
    int page;
    int frame;
    bool holdsNext;  // page 1's last word frame holds a Next arrow, which stays hidden
};

class LastWordArrows : public Review, public ::testing::WithParamInterface<LastWord> {};

TEST_P(LastWordArrows, OnlyTheBackArrowShows) {
    const LastWord& l = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(l.page));
    ASSERT_NO_FATAL_FAILURE(at(l.frame));
    // Five ticks beyond the nine that bring the arrows in, so a Next arrow that merely came late
    // would be caught.
    app.tick(5);
    EXPECT_EQ(arrow(kReviewNextName) != nullptr, l.holdsNext);
    EXPECT_FALSE(shown(kReviewNextName));
    EXPECT_TRUE(shown(kReviewBackName));
    EXPECT_EQ(review()->child(kPictureName).type().name(), "Symbol105_703");
}

INSTANTIATE_TEST_SUITE_P(Pages, LastWordArrows,
                         ::testing::Values(LastWord{1, 108, true}, LastWord{2, 74, false}, LastWord{3, 109, false}));

TEST_F(Review, ANewListsSkipBarTakesTapsOnlyFromItsTenthFrame) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NO_FATAL_FAILURE(at(19));
    app.mustTap("SpellingSelectNextBtn_1");
    app.tick(10);
    ASSERT_EQ(review()->frame(), 20);
    EXPECT_EQ(bar().frame(), 1);
    // The bar stands on frame 1 when the word lands, so eight ticks leave it one short of its
    // tenth frame and neither button takes taps yet.
    app.tick(8);
    EXPECT_EQ(app.button("SpellingSelectFastFBtn_4"), nullptr);
    EXPECT_EQ(app.button("SpellingSelectReWindBtn_4"), nullptr);
    app.tick();
    EXPECT_NE(app.button("SpellingSelectFastFBtn_4"), nullptr);
    app.mustTap("SpellingSelectReWindBtn_4");
    EXPECT_EQ(review()->frame(), 15);
    EXPECT_EQ(review()->label(), "wordList3");
}

// A page's last list: the bar it shows, the bar's two handler names, and the first frame of the
// list before, where rewind must land.
struct LastList {
    int page;
    int firstFrame;
    const char* bar;
    const char* forward;
    const char* rewind;
    int rewindTo;
};

class LastListBar : public Review, public ::testing::WithParamInterface<LastList> {};

TEST_P(LastListBar, GoesNowhereForwardAndBackToTheListBefore) {
    const LastList& l = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(l.page));
    ASSERT_NO_FATAL_FAILURE(at(l.firstFrame));
    app.tick();
    EXPECT_EQ(bar().type().name(), l.bar);
    // The forward arrow is still a child of the bar but has no handler, which is why the tap below
    // finds no button.
    EXPECT_FALSE(bar().child(kReviewNextName).bound());
    // The mark is set before both taps, so the single click read at the end shows that the forward
    // tap was silent and the rewind clicked once.
    const auto from = app.mark();
    EXPECT_FALSE(app.tap(l.forward));
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    EXPECT_EQ(review()->frame(), l.firstFrame);
    app.mustTap(l.rewind);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick));
    EXPECT_EQ(review()->frame(), l.rewindTo);
}

INSTANTIATE_TEST_SUITE_P(
    PageEnds, LastListBar,
    ::testing::Values(
        LastList{1, 104, "SpellingbtnSkip21_699", "SpellingSelectFastFBtn_21", "SpellingSelectReWindBtn_21", 99},
        LastList{2, 70, "SpellingbtnSkip22_771", "SpellingSelectFastFBtn_22", "SpellingSelectReWindBtn_22", 65},
        LastList{3, 100, "SpellingbtnSkip21_699", "SpellingSelectFastFBtn_21", "SpellingSelectReWindBtn_21", 95}));

TEST_F(Review, ASkipTapDuringAnExitLandsOnTheListAndNoStepFollows) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    app.tick(13);  // the first word has come in and bar 1 rests
    app.mustTap("SpellingSelectNextBtn_1");
    // Four ticks into an exit that needs ten, so the step to frame 6 is still pending when the
    // skip is tapped.
    app.tick(4);
    app.mustTap("SpellingSelectFastFBtn_1");
    EXPECT_EQ(review()->frame(), 10);
    // Thirty ticks outlast any exit. A pending step that survived the skip would have moved the
    // review off frame 10 by now.
    app.tick(30);
    EXPECT_EQ(review()->frame(), 10);
}

TEST_F(Review, TapsDuringAnExitStillMoveOneWord) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NO_FATAL_FAILURE(at(7));
    // Two Next taps: one step forward.
    app.mustTap("SpellingSelectNextBtn_1");
    app.tick(4);
    app.mustTap("SpellingSelectNextBtn_1");
    // Ten ticks counted from the second tap, by which time the first tap's ten have passed as
    // well; frame 9 would mean that both taps had counted.
    app.tick(10);
    EXPECT_EQ(review()->frame(), 8);
    app.tick(30);
    EXPECT_EQ(review()->frame(), 8);
    // Next then Back: one step back from the word shown.
    app.mustTap("SpellingSelectNextBtn_1");
    app.tick(4);
    app.mustTap("SpellingSelectBackBtn_1");
    // A Back step takes eleven ticks. The result is 7, one back from 8, and not 8 again, so the
    // earlier Next is dropped rather than carried out first.
    app.tick(11);
    EXPECT_EQ(review()->frame(), 7);
    app.tick(30);
    EXPECT_EQ(review()->frame(), 7);
}

TEST_F(Review, WithoutALevelStageOfOneNoArrowShowsButTheSkipBarsWork) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    // Set after open(), which writes "58" into the same field, and before the jump, so the word at
    // frame 11 comes in under the text that is no number.
    app.setField("levelStage", "abc");
    ASSERT_NO_FATAL_FAILURE(at(11));
    app.tick();
    EXPECT_FALSE(shown(kReviewNextName));
    EXPECT_FALSE(shown(kReviewBackName));
    // Frame 11 lies in list 2 (10 to 14), so forward lands on 15, the start of list 3.
    app.mustTap("SpellingSelectFastFBtn_2");
    EXPECT_EQ(review()->frame(), 15);
}

TEST_F(Review, LeavingAndComingBackStartsAgainAtTheFirstWord) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NO_FATAL_FAILURE(at(37));
    const auto from = app.mark();
    app.mustTap("SpellingSubMenu_1");
    // Unlike the arrows and skip bars, the way out plays no click.
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    app.tick(4);
    app.mustTap("wordSelectNewMenu1");
    app.tick(4);
    // Four ticks run the review from frame 1 to its first word at 5; frame 37 and its list's bar
    // are not remembered.
    EXPECT_EQ(review()->frame(), 5);
    EXPECT_EQ(bar().type().name(), "SpellingbtnSkip1_576");
}

} // namespace
} // namespace qv::spelling::test
