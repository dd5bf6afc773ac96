// The log of aborted actions: where each ended (tick, clip, frame), why, its bound, and the check that
// fails a test on an abort it did not expect.

#include "tests/engine/fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A root that, once started, ends one of each kind of code on a missing child: its frame-2 action, a
// per-frame handler, a button's handler and the stage's pointer-down handler.
struct Failing : Fixture {
    Failing() {
        lib.define("Button", 1).drawingAll({draw::rect({0, 0, 50, 50}, {})}).action(1, [](Clip& c) {
            c.bind("tap", [](Clip& b) { b.child("gone"); });
        });
        lib.define("Root", 3)
            .place({.type = "Button", .name = "btn", .first = 1, .last = 3, .x = 100, .y = 100})
            .action(1, [](Clip& c) {
                c.listen(Listen::PointerDown, "down", [](Clip& r) { r.child("noPress"); });
            })
            .action(2, [](Clip& c) {
                c.stop();
                c.listen(Listen::EnterFrame, "each", [](Clip& r) { r.at("a/b"); });
                c.child("noFrame");
            });
    }
};

TEST(AbortLog, EachEndedActionIsLoggedWithItsTickClipFrameAndReason) {
    Failing f;
    f.start("Root");
    EXPECT_TRUE(f.rt->aborts().empty());
    f.rt->tick();  // frame 2: its action ends; the handler it adds first runs next tick
    f.rt->tick();
    f.rt->tapButton(f.root().child("btn"));
    f.rt->deliver([&] { f.root().child("noEvent"); });
    EXPECT_EQ(f.takeAborts(), (std::vector<AbortedAction>{
                                  {1, "root", 2, "no noFrame in root"},
                                  {2, "root", 2, "no a in root"},
                                  {2, "root", 2, "no noPress in root"},
                                  {2, "root/btn", 1, "no gone in root/btn"},
                                  {2, "", 0, "no noEvent in root"},
                              }));
    EXPECT_TRUE(f.rt->aborts().empty());
}

TEST(AbortLog, KeepsTheLatestEntriesAndCountsThemAll) {
    Failing f;
    f.start("Root");
    std::vector<std::string> heard;
    f.rt->aborts().onAdd([&](const AbortedAction& a) { heard.push_back(a.reason); });
    const int rounds = static_cast<int>(AbortLog::kKept) + 10;
    // Appended rather than `"n" + ...`: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    for (int i = 0; i < rounds; ++i) f.rt->deliver([&] { f.root().child(std::string("n").append(std::to_string(i))); });
    EXPECT_EQ(f.rt->aborts().count(), static_cast<std::uint64_t>(rounds));
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(rounds));
    const auto kept = f.takeAborts();
    ASSERT_EQ(kept.size(), AbortLog::kKept);
    EXPECT_EQ(kept.front().reason, "no n10 in root");
    EXPECT_EQ(kept.back().reason, std::string("no n").append(std::to_string(rounds - 1)).append(" in root"));
    EXPECT_EQ(f.rt->aborts().count(), 0u);
}

TEST(AbortLog, AnAbortNotTakenFailsTheTestThatRanIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            Fixture f;
            f.lib.define("Root", 1).action(1, [](Clip& c) { c.gotoAndStop("nowhere"); });
            f.start("Root");
        },
        "tick 0 root frame 1: root has no label nowhere");
    // Taken, it is expected and fails nothing.
    Fixture f;
    f.lib.define("Root", 1).action(1, [](Clip& c) { c.gotoAndStop("nowhere"); });
    f.start("Root");
    EXPECT_EQ(f.takeAborts().size(), 1u);
}

} // namespace
} // namespace qv::test
