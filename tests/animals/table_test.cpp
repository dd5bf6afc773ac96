// The section table against the activity as defined, and the buttons each frame shows.

#include "animals/drawings/pictures.h"
#include "tests/animals/animals_app.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

namespace qv::animals::test {
namespace {

using ::testing::UnorderedElementsAreArray;

const ClipType& activityType() { return appLibrary().type(kActivityType); }

// Both ends count, so the call frame and the third frame belong to section k.
bool inSection(int frame, int k) { return frame >= callFrame(k) && frame <= thirdFrame(k); }

TEST(AnimalTable, TwentyButtonsTenAPageEachLabelledOnItsOwnCallFrame) {
    std::set<std::string_view> animals, sounds;
    // Indexed by page number, so a section's page must lie between 0 and 2; slot 0 is counted but
    // not checked.
    int perPage[3] = {0, 0, 0};
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k) {
        const AnimalSection& s = kSections[k];
        SCOPED_TRACE(std::string(s.animal));
        animals.insert(s.animal);
        sounds.insert(s.soundLabel);
        EXPECT_EQ(s.soundLabel, "soundSFX_" + std::string(s.animal));
        EXPECT_TRUE(art::hasAnimalPicture(s.animal));
        ++perPage[s.page];
        // The checks above hold for every section, those below only for sections that a button
        // opens through a label.
        if (!hasButton(s)) continue;
        EXPECT_EQ(s.label, "fram" + std::string(s.animal));
        EXPECT_EQ(activityType().frameOf(s.label), callFrame(k));
        EXPECT_TRUE(appLibrary().has(s.buttonClass));
        EXPECT_EQ(s.back == Return::Page2, s.page == 2);
    }
    // Sets drop duplicates, so a size of 30 proves thirty different animals, and likewise thirty
    // sound labels.
    EXPECT_EQ(animals.size(), 30u);
    EXPECT_EQ(sounds.size(), 30u);
    EXPECT_EQ(sounds.count("soundSFX_Bear"), 0u);
    EXPECT_EQ(perPage[1], 10);
    EXPECT_EQ(perPage[2], 10);
    // One frame, 97, follows the last section's third frame, 96.
    EXPECT_EQ(activityType().frameCount(), 97);
    EXPECT_EQ(thirdFrame(static_cast<int>(kSections.size()) - 1), 96);
}

TEST(AnimalTable, NoLabelLeadsIntoTheTenSectionsWithoutAButton) {
    std::vector<std::string> withoutButton;
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k) {
        if (hasButton(kSections[k])) continue;
        withoutButton.emplace_back(kSections[k].animal);
        EXPECT_TRUE(kSections[k].label.empty());
        // A label on any of the section's frames would give a jump by name a way in, so each label
        // is tried against the whole range, not just the call frame.
        for (const auto& [label, frame] : activityType().labels())
            EXPECT_FALSE(inSection(frame, k)) << label << " leads into " << kSections[k].animal;
    }
    EXPECT_THAT(withoutButton, UnorderedElementsAreArray({"Bat", "Bee", "Bird", "Canary", "Cat", "Chickens", "Cow",
                                                          "Dog", "Goat", "Peacock"}));
    EXPECT_EQ(activityType().labels().size(), 20u);
}

// What the screen offers on a frame: the handler of every shown, bound button of the activity.
std::vector<std::string> handlersShown(AnimalsApp& app) {
    std::vector<std::string> out;
    app.runtime().forEachClip([&](Clip& c) {
        // The path test keeps to clips under the activity; a clip with several bindings adds each
        // of its handlers.
        if (!c.bound() || !c.shown() || c.pathText().find("AnimalSounds") == std::string::npos) return;
        for (const std::string& h : c.bindingNames()) out.push_back(h);
    });
    return out;
}

// No two buttons of one screen overlap, so a tap always reaches the button under it, and each lies
// on the stage.
void expectButtonsApartOnStage(AnimalsApp& app) {
    std::vector<std::pair<std::string, Rect>> boxes;
    app.runtime().forEachClip([&](Clip& c) {
        // Unlike handlersShown, this takes shown buttons from the whole app, since one from
        // another clip could also cover an animal's.
        if (!c.bound() || !c.shown()) return;
        const Rect box = c.bounds().value_or(Rect{});
        EXPECT_GE(box.x, 0) << c.pathText();
        EXPECT_GE(box.y, 0) << c.pathText();
        EXPECT_LE(box.right(), 800) << c.pathText();
        EXPECT_LE(box.bottom(), 480) << c.pathText();
        // Each box is held against the ones before it, so every pair is compared once and a
        // failure names both.
        for (const auto& [other, o] : boxes) EXPECT_FALSE(box.overlaps(o)) << c.pathText() << " on " << other;
        boxes.emplace_back(c.pathText(), box);
    });
}

TEST(AnimalScreens, EachPageOffersItsTenAnimalsAndNoButtonLeadsElsewhere) {
    AnimalsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    for (int page : {1, 2}) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<std::string> expected;
        for (const AnimalSection& s : kSections)
            if (s.page == page) expected.emplace_back(s.handler);
        // Page 1 should offer twelve handlers: ten animals, the forward arrow and the main menu.
        // Page 2 has eleven, with the back arrow alone.
        expected.emplace_back(page == 1 ? "AnimalsBackBtn" : "AnimalsNextBtn");
        if (page == 1) expected.emplace_back(kMainMenuHandler);
        EXPECT_THAT(handlersShown(app), UnorderedElementsAreArray(expected));
        expectButtonsApartOnStage(app);
        // The arrow is tapped only after page 1's checks, and brings up page 2 for the second
        // round.
        if (page == 1) {
            ASSERT_TRUE(app.tap("AnimalsBackBtn"));
        }
    }
}

TEST(AnimalScreens, EverySectionShowsReplayAndOneReturnButtonApart) {
    AnimalsApp app;
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    for (int k = 0; k < static_cast<int>(kSections.size()); ++k) {
        SCOPED_TRACE(std::string(kSections[k].animal));
        // The ten sections that no button opens are still drawn whole; reach them directly.
        app.activity()->gotoAndStop(shownFrame(k));
        // Two handlers in all: replay, checked next, leaves exactly one for the return button.
        EXPECT_EQ(handlersShown(app).size(), 2u);
        EXPECT_NE(app.button("playSoundAgain"), nullptr);
        expectButtonsApartOnStage(app);
    }
}

} // namespace
} // namespace qv::animals::test
