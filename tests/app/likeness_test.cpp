// The end-to-end test's comparison of a screenshot with the expected picture: it must forgive the
// pixel that renderers differ by on edges and still notice one small thing missing.

#include "app/desktop/font_file.h"
#include "engine/clip.h"
#include "engine/runtime.h"
#include "tests/app/driver/image.h"
#include "tests/app/driver/reference_picture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

class LikenessTest : public ::testing::Test {
protected:
    LikenessTest() {
        library.define("Count", 1).textField({{0, 0, 100, 40}, 30, {40, 40, 60, 255}, Align::Center});
        library.define("Root", 1)
            .drawingAll({draw::rect({0, 0, 800, 480}, {255, 245, 220, 255}),
                         draw::line({{20, 300}, {700, 320}}, {40, 40, 60, 255}, 2),
                         draw::ellipse({500, 50, 200, 120}, {250, 150, 50, 255}, Color{40, 40, 60, 255}, 3)})
            .place({"Count", "count", 1, 1, 110, 77, 0})
            .action(1, [](Clip& root) { root.stop(); });
    }

    Image picture(const std::string& count, double dx = 0) {
        Runtime runtime(library, "Root");
        runtime.start();
        runtime.root().setX(dx);
        runtime.root().child("count").setText(count);
        return referencePicture(runtime, *font);
    }

    std::optional<std::string> font = findAppFont();
    Library library;
};

TEST_F(LikenessTest, ForgivesAOnePixelShiftButNotAMissingDigit) {
    ASSERT_TRUE(font);
    const Image expected = picture("0");
    EXPECT_DOUBLE_EQ(likeness(expected, expected, {}), 1.0);
    EXPECT_GT(likeness(picture("0", 1), expected, {}), 0.95);
    EXPECT_LT(likeness(picture(""), expected, {}), 0.9);
    EXPECT_LT(likeness(picture("1"), expected, {}), 0.9);  // a wrong count
    // Masked out, the difference no longer counts.
    EXPECT_GT(likeness(picture(""), expected, {{100, 70, 120, 60}}), 0.95);
}

} // namespace
} // namespace qv::test
