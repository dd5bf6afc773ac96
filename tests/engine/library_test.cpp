#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A type defined later gets its body when an instance is first made of it, and no sooner: its
// children are then there and findable by name before the first arrival action runs, as for a type
// defined at once. Until then the library knows it by name; the soundness check gives every body.
TEST(Library, ATypeDefinedLaterGetsItsBodyWhenFirstPlacedWithItsChildrenThereForItsFirstAction) {
    Fixture f;
    int bodies = 0;
    f.lib.define("Leaf", 1).action(1, f.note("leaf"));
    f.lib.defineLater("Later", 2, [&](ClipType& t) {
        ++bodies;
        t.place({.type = "Leaf", .name = "leaf", .first = 1, .last = 2})
            .action(1, [&](Clip& c) { f.log.push_back(c.findChild("leaf") ? "later sees leaf" : "later alone"); });
    });
    f.lib.defineLater("Unplaced", 1, [&](ClipType&) { ++bodies; });
    f.lib.define("Root", 2).place({.type = "Later", .name = "later", .first = 2, .last = 2});
    EXPECT_TRUE(f.lib.has("Later"));
    EXPECT_EQ(f.lib.typeNames(), (std::vector<std::string>{"Later", "Leaf", "Root", "Unplaced"}));
    f.start("Root");
    EXPECT_EQ(bodies, 0);  // the root's frame 1 holds no Later
    f.rt->tick();
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"leaf@1", "later sees leaf"}));
    EXPECT_EQ(f.lib.type("Later").frameCount(), 2);
    EXPECT_EQ(bodies, 1);  // once only
    EXPECT_EQ(f.lib.problems(), std::vector<std::string>{});
    EXPECT_EQ(bodies, 2);  // the check built the unplaced one too
}

TEST(Library, TheSoundnessCheckSeesWhatALaterBodyPlaces) {
    Fixture f;
    f.lib.defineLater("Later", 1, [](ClipType& t) { t.place({.type = "Missing", .name = "m"}); });
    EXPECT_EQ(f.lib.problems(), std::vector<std::string>{"Later places unknown type Missing"});
}

// Wrong definitions are refused as they are made, later or not; a body that throws is not run again
// and its type stays as far as it got.
TEST(Library, ALaterDefinitionIsCheckedAtOnceAndItsBodyRunsOnceEvenWhenItThrows) {
    Fixture f;
    f.lib.define("Once", 1);
    EXPECT_THROW(f.lib.defineLater("Once", 1, [](ClipType&) {}), std::invalid_argument);
    f.lib.defineLater("Twice", 1, [](ClipType&) {});
    EXPECT_THROW(f.lib.define("Twice", 1), std::invalid_argument);
    EXPECT_THROW(f.lib.defineLater("NoFrames", 0, [](ClipType&) {}), std::invalid_argument);
    EXPECT_FALSE(f.lib.has("NoFrames"));

    int runs = 0;
    f.lib.defineLater("Broken", 3, [&](ClipType& t) {
        ++runs;
        t.label(2, "half");
        throw std::runtime_error("a table does not fit");
    });
    EXPECT_THROW(f.lib.type("Broken"), std::runtime_error);
    const ClipType& broken = f.lib.type("Broken");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(broken.frameCount(), 3);
    EXPECT_EQ(broken.frameOf("half"), 2);
    EXPECT_EQ(broken.drawingAt(1), nullptr);
    EXPECT_EQ(broken.boundsAt(1), std::nullopt);
}

} // namespace
} // namespace qv::test
