// The level choice: the page it opens on, which levels are open, the arrows and slides, the level
// buttons and the word-review gates.

#include "tests/spelling/spelling_app.h"

#include "engine/number_text.h"

#include <gmock/gmock.h>

#include <optional>
#include <tuple>

namespace qv::spelling::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.toMainMenu()); }

    // Shows the spelling menu anew with these progress texts.
    void showMenu(const std::string& stage, const std::string& zone) {
        app.setField("levelStage", stage);
        app.setField("ZoneSelect", zone);
        if (!app.spelling()) {
            ASSERT_NO_FATAL_FAILURE(app.enter());
            return;
        }
        app.spelling()->gotoAndPlay(kMenuLabel);
        app.tick(4);
        ASSERT_EQ(app.spelling()->frame(), kMenuFrame);
    }
    Clip& choice() { return *app.levelChoice(); }
    Clip& arrow(std::string_view name) { return choice().child(name); }
    Clip* levelButton(int level) { return app.ofType(levelMember(level).buttonClass); }

    SpellingApp app;
};

struct Zone {
    std::string text;
    int frame;
};
void PrintTo(const Zone& z, std::ostream* out) {
    *out << '"' << (z.text.size() > 12 ? z.text.substr(0, 12) + "..." : z.text) << "\" on frame " << z.frame;
}

class EntryPage : public LevelChoiceTest, public ::testing::WithParamInterface<Zone> {};

// A page record that names no page opens the first page: the level choice never rests where no level
// and no arrow answers. The record itself is left as it is.
TEST_P(EntryPage, ZoneSelectChoosesThePageWithoutASlide) {
    ASSERT_NO_FATAL_FAILURE(showMenu("58", GetParam().text));
    EXPECT_EQ(choice().frame(), GetParam().frame);
    EXPECT_FALSE(choice().playing());
    app.tick(12);
    EXPECT_EQ(choice().frame(), GetParam().frame);
    EXPECT_EQ(app.field("ZoneSelect"), GetParam().text);
    const PageFrame* page = nullptr;
    for (const PageFrame& f : kPageFrames)
        if (f.frame == GetParam().frame) page = &f;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(arrow(kRightArrowName).bound(), !page->right.handler.empty());
    EXPECT_EQ(arrow(kLeftArrowName).bound(), !page->left.handler.empty());
    EXPECT_NE(levelButton(levelPage(page->page).firstLevel), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Texts, EntryPage,
                         ::testing::Values(Zone{"1", 5}, Zone{"2", 15}, Zone{"3", 25}, Zone{"3.0", 25}, Zone{"2.0", 15},
                                           Zone{"0", 5}, Zone{"4", 5}, Zone{"", 5}, Zone{"x", 5}, Zone{"abc", 5},
                                           Zone{"-1", 5}, Zone{" 2", 5}, Zone{"2 ", 5}, Zone{"1e1", 5},
                                           Zone{"2.5", 5}, Zone{"-2", 5}, Zone{std::string(401, '2'), 5}));

// Level 1 is always open; level k from 2 on exactly when `levelStage` reads as at least k. Every
// threshold is checked at and below it, and texts that are no number open level 1 alone.
TEST_F(LevelChoiceTest, EachLevelOpensAtItsThreshold) {
    std::vector<std::string> stages{"", "abc", "9.0", "0"};
    for (int s = 1; s <= 58; ++s) stages.push_back(std::to_string(s));
    for (const std::string& stage : stages) {
        const auto reached = numtext::read(stage);
        for (const LevelPage& page : kPages) {
            ASSERT_NO_FATAL_FAILURE(showMenu(stage, std::to_string(page.page)));
            app.tick(4);  // the zone page's entrance
            for (int level = page.firstLevel; level <= page.lastLevel; ++level) {
                Clip* button = levelButton(level);
                ASSERT_NE(button, nullptr) << level;
                const bool open = level == 1 || (reached && *reached >= level);
                const int rest = level == 1 || !open ? 5 : 6;
                EXPECT_EQ(button->frame(), rest) << "stage \"" << stage << "\" level " << level;
                EXPECT_EQ(button->child(kLevelButtonName).bound(), open) << "stage \"" << stage << "\" level " << level;
                EXPECT_FALSE(button->playing());
            }
        }
    }
}

// Every open level button plays "Click" once and sends the spelling clip to its own level, whatever
// its handler is called (levels 24, 36 and 48 to 57 have names of other levels).
TEST_F(LevelChoiceTest, EveryOpenLevelButtonLeadsToItsOwnLevel) {
    for (const LevelMember& m : kLevels) {
        ASSERT_NO_FATAL_FAILURE(showMenu("58", std::to_string(pageOfLevel(m.level))));
        Clip* button = levelButton(m.level);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->child(kLevelButtonName).boundTo(m.handler)) << m.level;
        const auto from = app.mark();
        ASSERT_NO_FATAL_FAILURE(app.touch(button->child(kLevelButtonName)));
        EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick)) << m.level;
        EXPECT_EQ(app.spelling()->frame(), levelFirstFrame(m.level)) << m.level;
        EXPECT_EQ(app.spelling()->label(), levelLabel(m.level));
        EXPECT_EQ(app.levelChoice(), nullptr);
        app.tick(2);
        EXPECT_EQ(app.spelling()->frame(), levelRestFrame(m.level));
        EXPECT_EQ(app.board()->type().name(), m.boardClass);
    }
}

TEST_F(LevelChoiceTest, ALockedLevelButtonTakesNoTapAndPlaysNothing) {
    ASSERT_NO_FATAL_FAILURE(showMenu("13", "1"));
    Clip* locked = levelButton(14);
    ASSERT_NE(locked, nullptr);
    const auto from = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.touch(locked->child(kLevelButtonName)));
    EXPECT_THAT(app.audioSince(from, SoundText::Name), IsEmpty());
    EXPECT_EQ(app.spelling()->frame(), kMenuFrame);
    EXPECT_NE(app.levelChoice(), nullptr);
}

// Each tap plays "Click" once and moves one page, however often the pages have been seen.
TEST_F(LevelChoiceTest, ArrowsSlideBetweenThePagesThroughTheirSlides) {
    ASSERT_NO_FATAL_FAILURE(showMenu("58", "1"));
    struct Tap {
        std::string_view arrow;
        std::string_view handler;
        std::vector<int> frames;  // from the tap until the page frame
    };
    auto run = [](int from, int to) {
        std::vector<int> f;
        for (int i = from; i <= to; ++i) f.push_back(i);
        return f;
    };
    const std::vector<Tap> taps{
        {kRightArrowName, "TitleNewPlaynext1", run(6, 15)}, {kRightArrowName, "TitlePlaynext2", run(16, 25)},
        {kLeftArrowName, "TitlePlaynext4", run(26, 35)},    {kLeftArrowName, "TitlePlaynext9", run(36, 45)},
        {kRightArrowName, "TitleNewPlaynext10", run(6, 15)}, {kRightArrowName, "TitlePlaynext2", run(16, 25)},
        {kLeftArrowName, "TitlePlaynext4", run(26, 35)},    {kRightArrowName, "TitlePlaynext8", run(16, 25)},
        {kLeftArrowName, "TitlePlaynext4", run(26, 35)},    {kLeftArrowName, "TitlePlaynext9", run(36, 45)},
        {kRightArrowName, "TitleNewPlaynext10", run(6, 15)}, {kLeftArrowName, "TitlePlaynext5", run(36, 45)},
    };
    for (const Tap& t : taps) {
        Clip& a = arrow(t.arrow);
        ASSERT_EQ(a.bindingNames(), std::vector<std::string>{std::string(t.handler)})
            << "on frame " << choice().frame();
        const auto from = app.mark();
        app.mustTap(std::string(t.handler));
        std::vector<int> frames{choice().frame()};
        while (choice().playing()) {
            app.tick();
            frames.push_back(choice().frame());
        }
        // A jump lands on the slide's first frame at once; playing on gets there with the next tick.
        if (frames.front() != t.frames.front()) frames.erase(frames.begin());
        EXPECT_EQ(frames, t.frames) << t.handler;
        EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick)) << t.handler;
    }
}

TEST_F(LevelChoiceTest, EachPageBindsOnlyTheArrowsThatLeadSomewhere) {
    for (const auto& [zone, right, left] : std::vector<std::tuple<std::string, bool, bool>>{
             {"1", true, false}, {"2", true, true}, {"3", false, true}}) {
        ASSERT_NO_FATAL_FAILURE(showMenu("58", zone));
        EXPECT_EQ(arrow(kRightArrowName).bound(), right) << zone;
        EXPECT_EQ(arrow(kRightArrowName).visible(), right) << zone;
        EXPECT_EQ(arrow(kLeftArrowName).bound(), left) << zone;
        EXPECT_EQ(arrow(kLeftArrowName).visible(), left) << zone;
    }
}

struct Gate {
    int page;
    const char* stage;
    bool shown;
};

class ReviewGate : public LevelChoiceTest, public ::testing::WithParamInterface<Gate> {};

// A page's gate shows from its lower threshold on (2, 23, 38), and leads to that page's review.
TEST_P(ReviewGate, ShowsFromThePagesLowerThresholdAndOpensItsReview) {
    const Gate& g = GetParam();
    ASSERT_NO_FATAL_FAILURE(showMenu(g.stage, std::to_string(g.page)));
    Clip& gate = choice().child(kGateName);
    EXPECT_EQ(gate.type().name(), kPageMembers[static_cast<std::size_t>(g.page - 1)].gateClass);
    EXPECT_EQ(gate.visible(), g.shown);
    const std::string handler(kPageMembers[static_cast<std::size_t>(g.page - 1)].gateHandler);
    if (!g.shown) {
        EXPECT_EQ(app.button(handler), nullptr);
        return;
    }
    const auto from = app.mark();
    app.mustTap(handler);
    EXPECT_THAT(app.audioSince(from, SoundText::Name), ElementsAre(kClick));
    EXPECT_EQ(app.spelling()->label(), "wordSelect" + std::to_string(g.page));
    app.tick(2);
    EXPECT_EQ(app.spelling()->frame(), 176 + 3 * g.page);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ReviewGate,
                         ::testing::Values(Gate{1, "1", false}, Gate{1, "2", true}, Gate{1, "20", true},
                                           Gate{1, "21", true}, Gate{1, "", false}, Gate{1, "abc", false},
                                           Gate{2, "22", false}, Gate{2, "23", true}, Gate{2, "35", true},
                                           Gate{2, "36", true}, Gate{3, "37", false}, Gate{3, "38", true},
                                           Gate{3, "56", true}, Gate{3, "58", true}));

TEST_F(LevelChoiceTest, AfterASlideTheNewPagesGateFollowsTheSameRule) {
    ASSERT_NO_FATAL_FAILURE(showMenu("30", "1"));
    EXPECT_TRUE(choice().child(kGateName).visible());
    app.mustTap("TitleNewPlaynext1");
    app.tick(10);
    ASSERT_EQ(choice().frame(), 15);
    EXPECT_TRUE(choice().child(kGateName).visible());
    EXPECT_EQ(choice().child(kGateName).type().name(), "WordSelectMoviebtn2_154");
    app.mustTap("TitlePlaynext2");
    app.tick(10);
    ASSERT_EQ(choice().frame(), 25);
    EXPECT_FALSE(choice().child(kGateName).visible());
}

} // namespace
} // namespace qv::spelling::test
