// The app's mark: the hand-written scalable icon and the drawing the window icon and the PNG icons
// come from are the same picture, and the drawn pixels have a see-through outside, the tile's colour
// and the letter's where they should. The PNG icons the build writes read back as the drawing, and
// are compressed.

#include "app/desktop/app_icon.h"
#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace qv {
namespace {

std::string svg() {
    std::ifstream in(QV_APP_SVG);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of `attribute` on the first `element` of the SVG.
std::string attribute(const std::string& text, const std::string& element, const std::string& attribute) {
    std::smatch tag;
    if (!std::regex_search(text, tag, std::regex("<" + element + "\\b[^>]*>"))) return "";
    const std::string found = tag.str();
    std::smatch value;
    if (!std::regex_search(found, value, std::regex("\\s" + attribute + "=\"([^\"]*)\""))) return "";
    return value[1];
}

double number(const std::string& text, const std::string& element, const std::string& name) {
    const std::string v = attribute(text, element, name);
    return v.empty() ? -1 : std::stod(v);
}

std::string hex(Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
    return out;
}

TEST(AppIcon, TheScalableIconIsTheDrawing) {
    const std::string text = svg();
    ASSERT_FALSE(text.empty()) << QV_APP_SVG;
    EXPECT_EQ(attribute(text, "svg", "viewBox"), "0 0 256 256");
    const Drawing d = appIconDrawing(256);
    ASSERT_EQ(d.size(), 3u);

    const Primitive& tile = d[0];
    EXPECT_EQ(tile.shape, Shape::RoundRect);
    EXPECT_DOUBLE_EQ(number(text, "rect", "x"), tile.box.x);
    EXPECT_DOUBLE_EQ(number(text, "rect", "y"), tile.box.y);
    EXPECT_DOUBLE_EQ(number(text, "rect", "width"), tile.box.w);
    EXPECT_DOUBLE_EQ(number(text, "rect", "height"), tile.box.h);
    EXPECT_DOUBLE_EQ(number(text, "rect", "rx"), tile.radius);
    EXPECT_DOUBLE_EQ(number(text, "rect", "stroke-width"), tile.strokeWidth);
    EXPECT_EQ(attribute(text, "rect", "fill"), hex(*tile.fill));
    EXPECT_EQ(attribute(text, "rect", "stroke"), hex(*tile.stroke));

    const Primitive& ring = d[1];
    EXPECT_EQ(ring.shape, Shape::Ellipse);
    EXPECT_FALSE(ring.fill);
    EXPECT_DOUBLE_EQ(ring.box.w, ring.box.h);
    EXPECT_DOUBLE_EQ(number(text, "circle", "cx"), ring.box.x + ring.box.w / 2);
    EXPECT_DOUBLE_EQ(number(text, "circle", "cy"), ring.box.y + ring.box.h / 2);
    EXPECT_DOUBLE_EQ(number(text, "circle", "r"), ring.box.w / 2);
    EXPECT_DOUBLE_EQ(number(text, "circle", "stroke-width"), ring.strokeWidth);
    EXPECT_EQ(attribute(text, "circle", "stroke"), hex(*ring.stroke));

    const Primitive& tail = d[2];
    EXPECT_EQ(tail.shape, Shape::Line);
    ASSERT_EQ(tail.points.size(), 2u);
    EXPECT_DOUBLE_EQ(number(text, "line", "x1"), tail.points[0].x);
    EXPECT_DOUBLE_EQ(number(text, "line", "y1"), tail.points[0].y);
    EXPECT_DOUBLE_EQ(number(text, "line", "x2"), tail.points[1].x);
    EXPECT_DOUBLE_EQ(number(text, "line", "y2"), tail.points[1].y);
    EXPECT_DOUBLE_EQ(number(text, "line", "stroke-width"), tail.strokeWidth);
    EXPECT_EQ(attribute(text, "line", "stroke"), hex(*tail.stroke));
    EXPECT_EQ(attribute(text, "line", "stroke-linecap"), "round");
}

TEST(AppIcon, DrawnWithASeeThroughOutsideAndSmoothEdges) {
    const auto font = findAppFont();
    ASSERT_TRUE(font) << kMissingFontMessage;
    const Drawing d = appIconDrawing(256);
    const Color tile = *d[0].fill, letter = *d[1].stroke;
    auto opaque = [](Color c) { return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; };

    Renderer painter(nullptr, *font);
    for (const int size : {48, 128}) {
        SCOPED_TRACE(size);
        const IconPixels icon = drawAppIcon(size, painter);
        ASSERT_EQ(icon.size, size);
        ASSERT_EQ(icon.argb.size(), static_cast<std::size_t>(size * size));
        auto at = [&](double x, double y) {  // in the drawing's 256 units
            return icon.argb[static_cast<std::size_t>(y * size / 256) * size + static_cast<std::size_t>(x * size / 256)];
        };
        EXPECT_EQ(at(2, 2) >> 24, 0u) << "the corner outside the tile shows through";
        EXPECT_EQ(at(128, 222), opaque(tile));      // the tile, below the letter
        EXPECT_EQ(at(128, 52 + 2), opaque(letter)); // the top of the ring
        EXPECT_EQ(at(128, 120), opaque(tile));      // the ring's hole
        // The rounded corner's edge is blended, not stepped: some pixels there are partly see-through,
        // and their colour is the edge's, not darkened by the see-through outside.
        int partial = 0;
        for (int y = 0; y < size / 6; ++y)
            for (int x = 0; x < size / 6; ++x) {
                const std::uint32_t p = icon.argb[static_cast<std::size_t>(y) * size + x];
                const std::uint32_t a = p >> 24;
                if (a == 0 || a == 255) continue;
                ++partial;
                EXPECT_GT((p >> 16) & 0xff, 200u) << "a dark fringe at " << x << "," << y;
            }
        EXPECT_GT(partial, 0);
    }
}

// The file's pixels as 0xAARRGGBB, straight alpha; an empty picture when libpng cannot read it.
IconPixels readPng(const std::string& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    IconPixels out;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (image.width != image.height || !png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return out;
    }
    out.size = static_cast<int>(image.width);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        out.argb.push_back(std::uint32_t{rgba[i + 3]} << 24 | std::uint32_t{rgba[i]} << 16 |
                           std::uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
    return out;
}

TEST(AppIcon, TheBuiltIconsAreCompressedPngsOfTheDrawing) {
    const auto font = findAppFont();
    ASSERT_TRUE(font) << kMissingFontMessage;
    Renderer painter(nullptr, *font);
    for (const int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        const std::string side = std::to_string(size);
        const std::string file =
            std::string(QV_ICONS_OUT) + "/hicolor/" + side + "x" + side + "/apps/" + QV_APP_ID + ".png";
        const IconPixels read = readPng(file);
        ASSERT_EQ(read.size, size) << file;
        EXPECT_TRUE(read.argb == drawAppIcon(size, painter).argb) << "the file is not the drawn mark";
        // Stored without compression the file is larger than its pixels' bytes; the flat tile packs
        // into well under a quarter of them.
        const std::size_t pixelBytes = read.argb.size() * 4;
        EXPECT_LT(std::filesystem::file_size(file), pixelBytes / 4) << file;
    }
}

} // namespace
} // namespace qv
