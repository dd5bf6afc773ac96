// Every animal button, its section's call, the replay button and the way back to the page.

#include "sound/sound_bank.h"
#include "tests/animals/animals_app.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv::animals::test {
namespace {

using ::testing::ElementsAre;

struct Row {
    int section;
    const AnimalSection& s() const { return kSections[section]; }
};

std::vector<Row> buttonRows() {
    std::vector<Row> rows;
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k)
        if (hasButton(kSections[k])) rows.push_back({k});
    return rows;
}

std::string returnHandler(Return back) {
    switch (back) {
    case Return::Page1First: return "AnimalsSubMenu_1";
    case Return::Page1Second: return "AnimalsSubMenu_2";
    case Return::Page2: break;
    }
    return "AnimalsSubMenu_3";
}

class EveryButton : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter());
        if (row().s().page == 2) {
            ASSERT_TRUE(app.tap("AnimalsBackBtn"));
        }
        app.tick();
    }
    const Row& row() const { return GetParam(); }
    std::string call() const { return "sound " + std::string(row().s().animal); }
    AnimalsApp app;
};

TEST_P(EveryButton, TheButtonOpensTheSectionWithOneCallAndReplayAsksItAgain) {
    const AnimalSection& s = row().s();
    Clip& activity = *app.activity();

    std::size_t mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton(std::string(s.handler)));
    EXPECT_EQ(activity.frame(), callFrame(row().section) + 1);
    EXPECT_EQ(activity.label(), s.label);
    EXPECT_FALSE(activity.playing());
    EXPECT_EQ(app.bank().label(), s.soundLabel);  // the request, still shown by the bank
    EXPECT_THAT(app.audioSince(mark), ElementsAre(call()));  // no click, no silencing

    // The call sounds on while the activity rests on the shown frame.
    app.tick(10);
    EXPECT_EQ(activity.frame(), shownFrame(row().section));
    EXPECT_THAT(app.audioSince(mark), ElementsAre(call()));

    mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton("playSoundAgain"));
    EXPECT_EQ(activity.frame(), shownFrame(row().section));
    EXPECT_FALSE(activity.playing());
    EXPECT_EQ(app.bank().label(), s.soundLabel);
    EXPECT_THAT(app.audioSince(mark), ElementsAre("stop-all", call()));

    // Replaying again once the bank is back at rest asks once more.
    app.tick(10);
    mark = app.mark();
    ASSERT_TRUE(app.tap("playSoundAgain"));
    EXPECT_THAT(app.audioSince(mark), ElementsAre("stop-all", call()));
    EXPECT_EQ(activity.frame(), shownFrame(row().section));
}

TEST_P(EveryButton, TheReturnButtonClicksAndGoesBackToTheButtonsPage) {
    const AnimalSection& s = row().s();
    Clip& activity = *app.activity();
    ASSERT_TRUE(app.tap(std::string(s.handler)));
    app.tick(2);

    // Only this section's own return button stands here.
    for (const char* other : {"AnimalsSubMenu_1", "AnimalsSubMenu_2", "AnimalsSubMenu_3"})
        if (other != returnHandler(s.back)) {
            EXPECT_EQ(app.button(other), nullptr) << other;
        }

    const std::size_t mark = app.mark();
    ASSERT_NO_FATAL_FAILURE(app.pressButton(returnHandler(s.back)));
    EXPECT_EQ(activity.frame(), pageFrame(s.page));
    EXPECT_FALSE(activity.playing());
    EXPECT_THAT(app.audioSince(mark), ElementsAre(kClick, "stop-all"));
    EXPECT_NE(app.button(std::string(s.handler)), nullptr);
}

// In the normal flow the tile is gone as soon as it is tapped: the section's big card is what
// speaks, lit while the call plays (and it alone, not the replay speaker); a replay lights it again.
TEST_P(EveryButton, TheSectionsCardIsLitWhileTheCallPlays) {
    const AnimalSection& s = row().s();
    constexpr std::uint64_t kCallTicks = 30;  // the call outlasts the bank's way back to rest
    app.platform().audio.setLength(s.animal, kCallTicks);
    const auto lit = [&] {
        std::vector<std::string> names;
        app.runtime().forEachClip([&](Clip& c) {
            if (c.type().lit(c)) names.push_back(c.type().name());
        });
        return names;
    };
    const std::string card = "AnimalsSectionCard_" + std::string(s.animal);

    ASSERT_TRUE(app.tap(std::string(s.handler)));
    EXPECT_THAT(lit(), ElementsAre(card));
    app.tick(kCallTicks - 1);
    EXPECT_EQ(app.bank().frame(), sound::kRestFrame);
    EXPECT_THAT(lit(), ElementsAre(card));
    app.tick();
    EXPECT_THAT(lit(), ElementsAre()) << "the call is over";

    ASSERT_TRUE(app.tap("playSoundAgain"));
    EXPECT_THAT(lit(), ElementsAre(card));
    app.tick(5);
    // A replay in the middle of the call starts it anew: lit for the whole of the new call.
    ASSERT_TRUE(app.tap("playSoundAgain"));
    app.tick(kCallTicks - 1);
    EXPECT_THAT(lit(), ElementsAre(card));
    app.tick();
    EXPECT_THAT(lit(), ElementsAre());

    // Back to the page while the call plays: the page's stop-all cuts it, and the tile is plain.
    ASSERT_TRUE(app.tap("playSoundAgain"));
    ASSERT_TRUE(app.tap(returnHandler(s.back)));
    EXPECT_THAT(lit(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Animals, EveryButton, ::testing::ValuesIn(buttonRows()),
                         [](const ::testing::TestParamInfo<Row>& item) {
                             return std::string(item.param.s().animal);
                         });

} // namespace
} // namespace qv::animals::test
