// The whole program's library on the harness: the shell with every activity. Every section can be
// entered and left.
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(WholeApp, LibraryIsSoundAndEverySectionIsEnteredAndLeft) {
    EXPECT_EQ(appLibrary().problems(), std::vector<std::string>{});
    App app;
    app.start();
    app.tick(40);
    ASSERT_EQ(app.runtime().root().frame(), 38);
    const char* sections[] = {"BtnAccess_1", "BtnAccess_2", "BtnAccess_3", "BtnAccess_4",
                              "BtnAccess_5", "BtnAccess_6", "BtnMoreGames"};
    const char* members[] = {"myMainMenuSounds", "myMainMenuSpelling", "myMainMenuWriting", "myMainMenuBaloon",
                             "myMainMenuAnimal", "myMainMenuCards",    "myMainMenuMainMnu"};
    for (int s = 0; s < 7; ++s) {
        ASSERT_TRUE(app.tap(sections[s])) << sections[s];
        app.tick(30);
        ASSERT_TRUE(app.tap(members[s])) << members[s];
        EXPECT_EQ(app.runtime().root().frame(), 38) << members[s];
        app.tick(4);
    }
}

} // namespace
} // namespace qv::test
