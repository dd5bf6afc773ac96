#include "tests/engine/fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Bounds, IncludeHiddenChildrenAndFollowPositions) {
    Fixture f;
    f.lib.define("Box", 1).drawingAll({draw::rect({0, 0, 10, 10}, {})});
    f.lib.define("Pair", 1)
        .drawingAll({draw::rect({0, 0, 10, 10}, {})})
        .place({.type = "Box", .name = "far", .x = 30, .y = 5});
    f.lib.define("Root", 1).place({.type = "Pair", .name = "p", .x = 100, .y = 100});
    f.start("Root");
    Clip& p = f.root().child("p");
    p.child("far").setVisible(false);
    const auto box = p.bounds();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->y, 100);
    EXPECT_EQ(box->w, 40);
    EXPECT_EQ(box->h, 15);
}

TEST(Bounds, BoxesThatOnlyTouchDoNotOverlap) {
    Fixture f;
    f.lib.define("Box", 1).drawingAll({draw::rect({0, 0, 10, 10}, {})});
    f.lib.define("Root", 1).place({.type = "Box", .name = "a"}).place({.type = "Box", .name = "b", .x = 10});
    f.start("Root");
    Clip& a = f.root().child("a");
    Clip& b = f.root().child("b");
    EXPECT_FALSE(a.hitTest(b));
    b.setX(9.5);
    EXPECT_TRUE(a.hitTest(b));
    b.setVisible(false);
    EXPECT_TRUE(a.hitTest(b));  // shown or not
}

// A drawing made on first need is made once, when a clip on its frame is first boxed, hit-tested or
// drawn, and not for frames nobody shows; it then answers exactly as one given at once.
TEST(Bounds, ADrawingMadeLaterIsMadeOnceOnFirstNeedAndBoxesAsOneGivenAtOnce) {
    Fixture f;
    int made = 0;
    auto box = [&made](double w) -> DrawingMaker {
        return [&made, w] {
            ++made;
            return Drawing{draw::rect({0, 0, w, 10}, {})};
        };
    };
    f.lib.define("Later", 3).drawing(1, box(10)).drawingSpan(2, 3, box(20));
    f.lib.define("AtOnce", 3).drawing(1, {draw::rect({0, 0, 10, 10}, {})}).drawingSpan(2, 3, {draw::rect({0, 0, 20, 10}, {})});
    f.lib.define("Root", 1).place({.type = "Later", .name = "later", .x = 5}).place({.type = "AtOnce", .name = "atOnce", .x = 5});
    f.start("Root");
    EXPECT_EQ(made, 0);  // made and placed, but neither boxed nor drawn yet
    Clip& later = f.root().child("later");
    Clip& atOnce = f.root().child("atOnce");
    for (int frame : {1, 2, 3, 1}) {
        later.gotoAndStop(frame);
        atOnce.gotoAndStop(frame);
        ASSERT_TRUE(later.bounds()) << frame;
        EXPECT_EQ(later.bounds()->w, atOnce.bounds()->w) << frame;
        EXPECT_EQ(later.bounds()->x, 5) << frame;
        EXPECT_TRUE(later.hitTest(atOnce)) << frame;
        EXPECT_EQ(f.lib.type("Later").drawingAt(frame)->size(), 1u) << frame;
    }
    EXPECT_EQ(made, 2);  // one for frame 1, one shared by frames 2 and 3
}

} // namespace
} // namespace qv::test
