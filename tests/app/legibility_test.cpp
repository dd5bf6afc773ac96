// Every word on the stage is easy to read: it stands out against what lies under it, it keeps inside
// the tile or panel it is written on, and numbered badges stand apart. Checked on every drawing of
// the program on its own, and on the screens a child goes through, where clips stand on each other.

#include "app/desktop/font_file.h"
#include "letters/drawings/screens.h"
#include "shell/drawings/screens.h"
#include "spelling/drawings/menu.h"
#include "tests/app/legibility/legibility.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <cmath>
#include <set>

namespace qv::test {
namespace {

class LegibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(font) << kMissingFontMessage;
        textInk = std::make_unique<TextInk>(*font);
    }

    std::vector<std::string> problemsOf(const std::vector<Placed>& shapes) {
        std::vector<std::string> all = contrastProblems(shapes, *textInk);
        for (auto& p : overrunProblems(shapes, *textInk)) all.push_back(std::move(p));
        for (auto& p : badgeProblems(shapes)) all.push_back(std::move(p));
        return all;
    }

    // One problem a line, so that a failure lists them all.
    static std::string listed(const std::vector<std::string>& problems) {
        std::string out;
        for (const std::string& p : problems) out += p + "\n";
        return out;
    }

    std::optional<std::string> font = findAppFont();
    std::unique_ptr<TextInk> textInk;
};

TEST_F(LegibilityTest, TheChecksSeeFaintWordsOverrunsAndTouchingBadges) {
    const Color ink{40, 40, 60, 255};
    const Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        Drawing drawing;
        std::size_t faint, overruns, touching;
    };
    const Color pink{240, 150, 190, 255};
    const Case cases[] = {
        {"dark on a light tile",
         {draw::roundRect({0, 0, 100, 60}, 12, white, ink, 3), draw::text({0, 0, 100, 60}, "Aa", 30, ink)}, 0, 0, 0},
        {"white on pink", {draw::rect({0, 0, 100, 60}, pink), draw::text({0, 0, 100, 60}, "42", 30, white)}, 1, 0, 0},
        {"white on a pink spot of a dark tile",
         {draw::rect({0, 0, 100, 60}, ink), draw::ellipse({40, 20, 20, 20}, pink), draw::text({0, 0, 100, 60}, "42", 30, white)},
         1, 0, 0},
        {"white seen through a faint white veil on blue",
         {draw::rect({0, 0, 100, 60}, {70, 130, 220, 255}), draw::rect({0, 0, 100, 60}, {255, 255, 255, 150}),
          draw::text({0, 0, 100, 60}, "b", 30, white)}, 1, 0, 0},
        {"a word wider than its tile",
         {draw::rect({-40, -40, 200, 140}, white), draw::roundRect({0, 0, 100, 60}, 12, white, ink, 3),
          draw::text({-20, 0, 140, 60}, "Woodpecker", 30, ink)}, 1, 1, 0},  // and on the ink of the rim
        {"a word against its tile's edge",
         {draw::roundRect({0, 0, 92, 72}, 16, pink, ink, 3), draw::text({0, 4, 92, 64}, "Mm", 44, ink)}, 0, 1, 0},
        {"a word in a round corner",
         {draw::roundRect({0, 0, 80, 80}, 40, white, ink, 3), draw::text({4, 4, 40, 30}, "7", 24, ink, Align::Left)}, 1, 1, 0},
        {"two badges apart",
         {draw::ellipse({0, 0, 24, 24}, ink), draw::text({0, 0, 24, 24}, "1", 16, white),
          draw::ellipse({40, 0, 24, 24}, ink), draw::text({40, 0, 24, 24}, "2", 16, white)}, 0, 0, 0},
        {"two badges that read as one number",
         {draw::ellipse({0, 0, 24, 24}, ink), draw::text({0, 0, 24, 24}, "2", 16, white),
          draw::ellipse({26, 0, 24, 24}, ink), draw::text({26, 0, 24, 24}, "1", 16, white)}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const auto shapes = flattenDrawing(c.drawing, c.what);
        EXPECT_EQ(contrastProblems(shapes, *textInk).size(), c.faint) << c.what;
        EXPECT_EQ(overrunProblems(shapes, *textInk).size(), c.overruns) << c.what;
        EXPECT_EQ(badgeProblems(shapes).size(), c.touching) << c.what;
    }
}

TEST_F(LegibilityTest, EveryDrawingOfTheProgram) {
    const Library& library = appLibrary();
    std::set<const Drawing*> seen;
    std::vector<std::string> problems;
    for (const std::string& name : library.typeNames()) {
        const ClipType& type = library.type(name);
        for (int frame = 1; frame <= type.frameCount(); ++frame) {
            const Drawing* d = type.drawingAt(frame);
            if (!d || !seen.insert(d).second) continue;
            for (auto& p : problemsOf(flattenDrawing(*d, name + " frame " + std::to_string(frame)))) problems.push_back(p);
        }
    }
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// The screens a child goes through, each reached by a few steps from the start.
struct Screen {
    const char* name;
    std::function<void(App&)> reach;
};

void toMenu(App& app) { app.reachMainMenu("BtnAccess_1"); }
void enter(App& app, const char* title, int ticks) {
    toMenu(app);
    ASSERT_TRUE(app.tap(title));
    app.tick(ticks);
}

TEST_F(LegibilityTest, EveryScreenAChildGoesThrough) {
    const Screen screens[] = {
        {"main menu", [](App& a) { toMenu(a); a.tick(20); }},
        {"main menu offline", [](App& a) { toMenu(a); a.reportReachability(false); a.tick(40); }},
        {"letter grid", [](App& a) { enter(a, "BtnAccess_1", 30); }},
        {"letter page", [](App& a) {
             enter(a, "BtnAccess_1", 30);
             a.touch(88, 102);  // the first letter
             a.tick(200);
         }},
        {"spelling menu", [](App& a) { a.presetRecord("mySavedlevel", "57"); enter(a, "BtnAccess_2", 30); }},
        {"spelling level", [](App& a) {
             enter(a, "BtnAccess_2", 12);
             a.clip("SpellingGame").gotoAndPlay("GameLevel1");
             a.tick(150);
         }},
        {"handwriting sets", [](App& a) { enter(a, "BtnAccess_3", 30); }},
        {"handwriting item", [](App& a) {
             enter(a, "BtnAccess_3", 30);
             ASSERT_TRUE(a.tap("writingLetters_1"));
             a.tick(30);
         }},
        {"handwriting well done", [](App& a) {
             enter(a, "BtnAccess_3", 30);
             a.clip("WritingGame").gotoAndStop(60);
             a.tick(3);
         }},
        {"balloons", [](App& a) { enter(a, "BtnAccess_4", 60); }},
        {"animals", [](App& a) { enter(a, "BtnAccess_5", 30); }},
        {"cards", [](App& a) { enter(a, "BtnAccess_6", 30); }},
        {"cards won", [](App& a) {
             enter(a, "BtnAccess_6", 30);
             a.clip("playRandom/playCards/looper").gotoAndStop(6);
             a.tick(2);
         }},
        {"score board", [](App& a) { enter(a, "BtnMoreGames", 12); }},
        {"score board, all earned", [](App& a) {
             for (const char* record : {"mySoundCount", "mySavedlevel", "myWritingLowerCount", "myWritingUpperCount",
                                        "myWritingNumsCount", "myBalloonStarCount", "myAnimalCount", "myExtraGameCount"})
                 a.presetRecord(record, "99");
             enter(a, "BtnMoreGames", 12);
         }},
    };
    for (const Screen& s : screens) {
        App app;
        s.reach(app);
        if (::testing::Test::HasFatalFailure()) return;
        const auto problems = problemsOf(flattenStage(app.runtime()));
        EXPECT_TRUE(problems.empty()) << s.name << ":\n" << listed(problems);
    }
}

// Graphics a child must see stand out as words do: an empty star slot's rim against its white row.
TEST_F(LegibilityTest, EmptyStarSlotsStandOutOnTheWhiteRow) {
    const Color row{255, 255, 255, 255};
    for (int slots = 1; slots <= 4; ++slots)
        for (const Primitive& star : art::scoreStar(1, slots)) {
            const Color edge = star.stroke ? *star.stroke : *star.fill;
            EXPECT_GE(contrastRatio(edge, row), kLeastContrast) << slots << " slots";
        }
}

double gapBetween(const Rect& a, const Rect& b) {
    const double dx = std::max({0.0, b.x - a.right(), a.x - b.right()});
    const double dy = std::max({0.0, b.y - a.bottom(), a.y - b.bottom()});
    return std::max(dx, dy);
}

// Words keep clear of the marks beside them, and the keys of one board are written in one size.
TEST_F(LegibilityTest, WordsKeepClearOfTheirMarksAndKeysShareOneSize) {
    // The handwriting row's set names and their stars.
    App app;
    app.presetRecord("myWritingUpperCount", "99");
    app.reachMainMenu("BtnAccess_1");
    ASSERT_TRUE(app.tap("BtnMoreGames"));
    app.tick(12);
    const auto shapes = flattenStage(app.runtime());
    int names = 0;
    for (const Placed& word : shapes) {
        if (word.shape.shape != Shape::Text || (word.shape.text != "abc" && word.shape.text != "ABC" && word.shape.text != "123"))
            continue;
        ++names;
        const Rect ink = textInk->ink(word.shape);
        for (const Placed& star : shapes) {
            if (star.shape.shape != Shape::Polygon || star.shape.points.size() != 10) continue;
            const Rect b = *boundsOf({star.shape});
            if (std::abs(b.y - ink.y) < 30) {
                EXPECT_GE(gapBetween(ink, b), 4) << word.shape.text << " touches a star";
            }
        }
    }
    EXPECT_EQ(names, 3);

    // A locked level tile's number and its padlock.
    const Drawing locked = art::levelTile(21, false);
    const Rect number = textInk->ink(locked[1]);
    for (std::size_t i = 2; i < locked.size(); ++i) EXPECT_GE(gapBetween(number, *boundsOf({locked[i]})), 4) << i;

    // Every letter key's letters are written at the one size of the board, none shrunk to fit ("Mm" and
    // "Ww" were): as tall as in a box with room to spare.
    const double size = art::letterButton('A', 0)[1].fontSize;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const Primitive key = art::letterButton(letter, 0)[1];
        Primitive roomy = key;
        roomy.box = {key.box.x - 200, key.box.y, key.box.w + 400, key.box.h};
        EXPECT_EQ(key.fontSize, size) << letter;
        EXPECT_NEAR(textInk->ink(key).h, textInk->ink(roomy).h, 0.5) << letter << " shrunk to fit its key";
    }
}

} // namespace
} // namespace qv::test
