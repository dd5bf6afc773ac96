// Every button of the spelling game stands on the stage, apart from the others, and takes the taps
// at its middle; the word stays clear of them.

#include "tests/spelling/spelling_app.h"

#include "spelling/review_table.h"
#include "spelling/word_review.h"

#include <gtest/gtest.h>

namespace qv::spelling::test {
namespace {

bool insideStage(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.right() <= 800 && r.bottom() <= 480; }

// Each button's box on the stage, apart from the others', and taken by a tap at its middle.
void expectApart(SpellingApp& app, const std::vector<Clip*>& buttons) {
    for (Clip* b : buttons) {
        ASSERT_NE(b, nullptr);
        const auto box = b->bounds();
        ASSERT_TRUE(box.has_value()) << b->pathText();
        EXPECT_TRUE(insideStage(*box)) << b->pathText();
        EXPECT_EQ(app.runtime().buttonAt({box->x + box->w / 2, box->y + box->h / 2}), b) << b->pathText();
        for (Clip* other : buttons) {
            if (other != b) {
                EXPECT_FALSE(box->overlaps(*other->bounds())) << b->pathText() << " and " << other->pathText();
            }
        }
    }
}

TEST(SpellingLayout, TheMenuPagesButtonsAreApart) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "58");
    for (const LevelPage& page : kPages) {
        app.setField("ZoneSelect", std::to_string(page.page));
        if (app.spelling()) {
            app.spelling()->gotoAndPlay(kMenuLabel);
            app.tick(4);
        } else {
            ASSERT_NO_FATAL_FAILURE(app.enter());
        }
        app.tick(4);
        std::vector<Clip*> buttons{app.button("myMainMenuSpelling"),
                                   app.button(kPageMembers[page.page - 1].gateHandler)};
        if (page.page < 3) buttons.push_back(&app.levelChoice()->child(kRightArrowName));
        if (page.page > 1) buttons.push_back(&app.levelChoice()->child(kLeftArrowName));
        for (int level = page.firstLevel; level <= page.lastLevel; ++level)
            buttons.push_back(&app.ofType(levelMember(level).buttonClass)->child(kLevelButtonName));
        expectApart(app, buttons);
    }
}

TEST(SpellingLayout, ALevelsButtonsAreApartAndClearOfTheWord) {
    SpellingApp app("ARM");
    ASSERT_NO_FATAL_FAILURE(app.openLevel(53));  // its last word is one of the widest, "plane"
    app.board()->gotoAndStop(restFrame(4));
    app.board()->nextFrame();
    app.tick(76);
    ASSERT_NO_FATAL_FAILURE(app.spellWord());
    std::vector<Clip*> buttons{app.button("SpellingSubMenu_2"), app.button("playSpellingSoundAgain"),
                               app.button("SpellingSubMenu_3"), app.button("VolumeBtnController_3"),
                               app.button("SpellingSubMenu_1")};
    expectApart(app, buttons);
    const auto word = app.word()->bounds();
    ASSERT_TRUE(word.has_value());
    EXPECT_TRUE(insideStage(*word));
    for (Clip* b : buttons) {
        EXPECT_FALSE(word->overlaps(*b->bounds())) << b->pathText();
    }

    // The continue button, once shown, takes the taps at its middle, over the word.
    app.deactivate();
    Clip* resume = app.button("SpellingContinue");
    ASSERT_NE(resume, nullptr);
    expectApart(app, {resume});
}

TEST(SpellingLayout, TheReviewsButtonsAreApart) {
    SpellingApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    app.setField("levelStage", "58");
    ASSERT_NO_FATAL_FAILURE(app.enter());
    app.mustTap("wordSelectNewMenu1");
    app.tick(4);
    Clip* review = app.ofType(kReviews[0].clipClass);
    review->gotoAndStop(12);
    app.tick(9);
    expectApart(app, {app.button("SpellingSelectNextBtn_1"), app.button("SpellingSelectBackBtn_1"),
                      app.button("SpellingSelectFastFBtn_2"), app.button("SpellingSelectReWindBtn_2"),
                      app.button("SpellingSubMenu_1")});
}

} // namespace
} // namespace qv::spelling::test
