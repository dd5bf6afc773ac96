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

} // namespace
} // namespace qv::test
