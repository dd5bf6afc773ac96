// The shell's clip library as a whole: sound, the tables the rest relies on, stand-ins that give way
// to real activities, and hit boxes that come from the drawings.
#include "tests/shell/shell_app.h"

#include "shell/drawings/advert.h"
#include "engine/runtime.h"
#include "shell/main_menu_button.h"
#include "shell/player_info.h"
#include "shell/root_clip.h"
#include "shell/shell_library.h"
#include "tests/support/stand_ins.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace qv::test {
namespace {

TEST(ShellLibrary, IsSound) { EXPECT_EQ(shellLibrary().problems(), std::vector<std::string>{}); }

// A set drops duplicates, so two entries of a fifteen-entry table sharing a field name would leave
// 14 in the first set.
TEST(ShellLibrary, HolderTableHasFifteenDistinctFieldsAndRecords) {
    std::set<std::string_view> fields, records;
    for (const auto& f : shell::kHolderFields) {
        fields.insert(f.field);
        records.insert(f.record);
    }
    EXPECT_EQ(fields.size(), 15u);
    EXPECT_EQ(records.size(), 15u);
}

// A library whose animal sounds activity is a screen of its own holding `member` as its way back,
// with stand-ins for the other activities and the shell; the session rests on that screen.
struct OwnAnimalScreen {
    // The library is declared before the session built on it and is therefore destroyed after it.
    // The frame action stores this pointer, so the struct must stay where it was constructed and
    // not be copied or moved.
    Library lib;
    bool ran = false;
    std::unique_ptr<Session> app;

    OwnAnimalScreen(const std::string& member, const std::string& handler) {
        lib.define("_1Master_SoundMovie_4", 6).action(1, [](Clip& c) { c.stop(); }).label(6, "Click");
        lib.define("AnimalSounds_1069", 1)
            .action(1, [this](Clip&) { ran = true; })
            .place({.type = member, .name = "mymenu_btn"});
        shell::defineMainMenuButton(lib, member, handler);
        defineStandIns(lib);
        shell::defineShell(lib);
        app = std::make_unique<Session>(lib, shell::kRootType);
        app->start();
        app->tick(kTicksToMainMenu + kTitleEntranceTicks);
        // When the tap finds no button the ticks are skipped and ran stays false, which the tests
        // then report.
        if (app->tap("BtnAccess_5")) app->tick(4);
    }
};

TEST(ShellLibrary, AnActivityDefinedFirstIsKeptAndNoStandInIsMade) {
    OwnAnimalScreen f("Animals_MainMenuMov_1081", "myMainMenuAnimal");
    EXPECT_EQ(f.lib.problems(), std::vector<std::string>{});
    // One frame is what the fixture defined, so this shows that its own screen is the one in the
    // library.
    EXPECT_EQ(f.lib.type("AnimalSounds_1069").frameCount(), 1);
    EXPECT_TRUE(f.ran);
    ASSERT_TRUE(f.app->tap("myMainMenuAnimal"));
    EXPECT_EQ(f.app->runtime().root().frame(), 38);
}

// The member and handler names are made up for this test, so the way back and the saving of
// records must work from what defineMainMenuButton was given.
TEST(ShellLibrary, AMemberOutsideTheTableReturnsToTheMenu) {
    OwnAnimalScreen f("Extra_MainMenuMov_1", "myMainMenuExtra");
    ASSERT_TRUE(f.ran);
    const std::size_t mark = f.app->mark();
    ASSERT_TRUE(f.app->tap("myMainMenuExtra"));
    EXPECT_EQ(f.app->runtime().root().frame(), 38);
    EXPECT_FALSE(f.app->recordsWritten(mark).empty());
}

// The button a finger at the middle of a clip's drawn box would take.
Clip* takenAtMiddle(ShellApp& app, const Clip& c) {
    // A clip with no drawn box has no centre. The result is then null, which never equals the
    // button being checked.
    const auto centre = Session::centreOf(c);
    return centre ? app.runtime().buttonAt(*centre) : nullptr;
}

// Edges count as inside: a box whose right side equals kStageWidth still passes.
bool insideStage(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.right() <= kStageWidth && r.bottom() <= kStageHeight; }

TEST(ShellLayout, MainMenuButtonsAreApartOnTheStageAndTakeTheirOwnTaps) {
    ShellApp app;
    app.startOnMainMenu();
    std::vector<Clip*> buttons;
    Clip* title = app.childOfType(shell::kTitleType);
    ASSERT_NE(title, nullptr);
    for (const auto& b : shell::kTitleButtons) buttons.push_back(&title->child(b.instance));
    buttons.push_back(app.button("myQuiteBtn"));
    for (Clip* b : buttons) {
        ASSERT_NE(b, nullptr);
        const auto box = b->bounds();
        ASSERT_TRUE(box.has_value()) << b->name();
        EXPECT_TRUE(insideStage(*box)) << b->name();
        EXPECT_FALSE(box->overlaps(art::kAdvertRect)) << b->name();
        EXPECT_EQ(takenAtMiddle(app, *b), b) << b->name();
        // Goes through each pair in both orders, so a hit test that answers differently from the
        // other side is noticed too.
        for (Clip* other : buttons) {
            if (other != b) {
                EXPECT_FALSE(b->hitTest(*other)) << b->name() << " and " << other->name();
            }
        }
    }
}

TEST(ShellLayout, EverySectionsMainMenuButtonIsOnTheStageAndTakesItsOwnTap) {
    const char* sections[] = {"BtnAccess_1", "BtnAccess_2", "BtnAccess_3", "BtnAccess_4",
                              "BtnAccess_5", "BtnAccess_6", "BtnMoreGames"};
    const char* members[] = {"myMainMenuSounds", "myMainMenuSpelling", "myMainMenuWriting", "myMainMenuBaloon",
                             "myMainMenuAnimal", "myMainMenuCards",    "myMainMenuMainMnu"};
    ShellApp app;
    app.startOnMainMenu();
    // The two arrays are matched by index, so entry s of members must be the way back from entry s
    // of sections.
    for (int s = 0; s < 7; ++s) {
        app.mustTap(sections[s]);
        app.tick(5);
        Clip* b = app.button(members[s]);
        ASSERT_NE(b, nullptr) << members[s];
        ASSERT_TRUE(b->bounds().has_value());
        EXPECT_TRUE(insideStage(*b->bounds())) << members[s];
        EXPECT_EQ(takenAtMiddle(app, *b), b) << members[s];
        app.touch(*b);
        EXPECT_EQ(app.runtime().root().frame(), 38) << members[s];
        // Lets the title's entrance finish, so that the next section's button takes its tap.
        app.tick(kTitleEntranceTicks);
    }
}

} // namespace
} // namespace qv::test
