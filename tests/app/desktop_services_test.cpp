// The desktop services of the app's own: where its data lives, the architecture it reports, the
// random numbers it draws, and the life cycle's exit request.

#include "app/desktop/clock_random.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_life_cycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace qv {
namespace {

TEST(DataFolderTest, TheXdgDataHomeWinsThenTheHomeFolder) {
    EXPECT_EQ(dataFolderFor("/x/data", "/home/kid"), std::filesystem::path("/x/data/quorvelle"));
    EXPECT_EQ(dataFolderFor(nullptr, "/home/kid"), std::filesystem::path("/home/kid/.local/share/quorvelle"));
    EXPECT_EQ(dataFolderFor("", "/home/kid"), std::filesystem::path("/home/kid/.local/share/quorvelle"));
    // A relative XDG_DATA_HOME is not to be used.
    EXPECT_EQ(dataFolderFor("relative/data", "/home/kid"), std::filesystem::path("/home/kid/.local/share/quorvelle"));
    EXPECT_FALSE(dataFolderFor(nullptr, nullptr));
    EXPECT_FALSE(dataFolderFor("relative", "also/relative"));
}

TEST(DesktopLifeCycleTest, ReportsArmOnlyOnArmBuildsAndExitOnlyAsksTheLoopToEnd) {
    DesktopLifeCycle life;
#if defined(__arm__) || defined(__aarch64__)
    EXPECT_EQ(life.architecture(), "ARM");
#else
    EXPECT_NE(life.architecture(), "ARM");
    EXPECT_FALSE(life.architecture().empty());
#endif
    EXPECT_FALSE(life.exitRequested());
    life.exit();
    EXPECT_TRUE(life.exitRequested());
}

TEST(ClockRandomTest, DrawsStayInTheHalfOpenUnitRangeAndSpreadOverIt) {
    ClockRandom random(12345u);
    std::set<int> tenths;
    for (int i = 0; i < 10000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        tenths.insert(static_cast<int>(r * 10));
    }
    EXPECT_EQ(tenths.size(), 10u);
    // Two runs started at different moments draw different numbers.
    ClockRandom a, b;
    bool differ = false;
    for (int i = 0; i < 4 && !differ; ++i) differ = a.next() != b.next();
    EXPECT_TRUE(differ);
}

} // namespace
} // namespace qv
