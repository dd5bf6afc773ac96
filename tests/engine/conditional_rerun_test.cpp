// A frame marked to run again when jumped to while shown, but only while a test of the clip holds.

#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(ConditionalRerun, AJumpToTheFrameShownRunsItAgainOnlyWhileTheTestHolds) {
    Fixture f;
    bool again = false;
    const Clip* asked = nullptr;
    f.lib.define("Root", 4)
        .label(3, "maybe")
        .action(3, f.note("maybe"))
        .rerunWhenShown(3, [&](const Clip& c) {
            asked = &c;
            return again;
        });
    f.start("Root");
    Clip& r = f.root();
    r.gotoAndStop("maybe");
    r.gotoAndPlay("maybe");
    EXPECT_TRUE(r.playing());
    EXPECT_EQ(asked, &r);
    again = true;
    r.gotoAndStop("maybe");
    EXPECT_FALSE(r.playing());
    again = false;
    r.gotoAndStop("maybe");
    // A jump from elsewhere runs the frame without asking.
    asked = nullptr;
    r.gotoAndStop(1);
    r.gotoAndStop("maybe");
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(f.log, (std::vector<std::string>{"maybe@3", "maybe@3", "maybe@3"}));
}

} // namespace
} // namespace qv::test
