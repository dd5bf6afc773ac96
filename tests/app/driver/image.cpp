/*
 * Holds the pixel work behind screenshot tests: reading, cutting, scaling, saving and comparing
 * pictures. Pixels are packed as 0xRRGGBB in one row-major vector, so (x, y) is found at y * w + x
 * throughout. Colours are compared channel by channel through near(). likeness() runs oneWay() in
 * both directions and keeps the lower score, since each direction misses differences that the
 * other one sees.
 */
#include "tests/app/driver/image.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace qv::test {

namespace {

// Each channel must be within the tolerance by itself, so a large error in one is not averaged
// away by the others. Bits above the low 24 are ignored.
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
    return true;
}

std::uint32_t packed(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

} // namespace

// The point must lie inside the picture; the index is not checked here.
Color Image::at(int x, int y) const {
    const std::uint32_t p = rgb[static_cast<std::size_t>(y) * w + x];
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), 255};
}

Image Image::crop(int x, int y, int cw, int ch) const {
    // Parts of the cut that fall outside the source stay black, and the result keeps the size
    // asked for.
    Image out{cw, ch, std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, cw * ch)), 0)};
    for (int j = 0; j < ch; ++j)
        for (int i = 0; i < cw; ++i)
            if (x + i >= 0 && x + i < w && y + j >= 0 && y + j < h)
                out.rgb[static_cast<std::size_t>(j) * cw + i] = rgb[static_cast<std::size_t>(y + j) * w + x + i];
    return out;
}

double Image::share(const Rect& box, Color colour, int tolerance) const {
    long total = 0, hits = 0;
    // The box is cut to whole pixels and clipped to the picture. If nothing is left, total stays 0
    // and the share is 0.
    for (int y = std::max(0, int(box.y)); y < std::min(h, int(box.bottom())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(w, int(box.right())); ++x) {
            ++total;
            if (near(rgb[static_cast<std::size_t>(y) * w + x], packed(colour), tolerance)) ++hits;
        }
    return total ? double(hits) / total : 0;
}

bool Image::anyNot(Color colour, int tolerance) const {
    return std::any_of(rgb.begin(), rgb.end(), [&](std::uint32_t p) { return !near(p, packed(colour), tolerance); });
}

void Image::savePpm(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << w << " " << h << "\n255\n";
    for (std::uint32_t p : rgb) {
        const char bytes[3] = {char(p >> 16), char(p >> 8), char(p)};
        out.write(bytes, 3);
    }
}

namespace {

// Looks for each unmasked pixel of `a` among the nine pixels around the same place in `b`, and
// returns the score of the worst square. With no square counted the result is 1.
double oneWay(const Image& a, const Image& b, const std::vector<Rect>& masked, int tolerance) {
    double worst = 1;
    for (int by = 0; by < a.h; by += kBlock)
        for (int bx = 0; bx < a.w; bx += kBlock) {
            long total = 0, alike = 0;
            for (int y = by; y < std::min(a.h, by + kBlock); ++y)
                for (int x = bx; x < std::min(a.w, bx + kBlock); ++x) {
                    // The mask is tested at the middle of the pixel, so a pixel half covered by a
                    // fractional edge goes to the side its centre is on.
                    const Point p{x + 0.5, y + 0.5};
                    if (std::any_of(masked.begin(), masked.end(), [&](const Rect& r) { return r.contains(p); }))
                        continue;
                    ++total;
                    const std::uint32_t mine = a.rgb[static_cast<std::size_t>(y) * a.w + x];
                    bool found = false;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx) {
                            const int ox = x + dx, oy = y + dy;
                            found = ox >= 0 && oy >= 0 && ox < b.w && oy < b.h &&
                                    near(mine, b.rgb[static_cast<std::size_t>(oy) * b.w + ox], tolerance);
                        }
                    if (found) ++alike;
                }
            // A square mostly under the mask says little.
            if (total >= kBlock * kBlock / 4) worst = std::min(worst, double(alike) / total);
        }
    return worst;
}

} // namespace

Image Image::scaledTo(int toW, int toH) const {
    Image out{toW, toH, std::vector<std::uint32_t>(static_cast<std::size_t>(toW) * toH, 0)};
    if (w <= 0 || h <= 0) return out;
    for (int y = 0; y < toH; ++y)
        for (int x = 0; x < toW; ++x) {
            // Going from 4 pixels to 2, x = 0 reads 0.5 * 4 / 2 = 1 and x = 1 reads 3. The min
            // keeps rounding from stepping past the last column.
            const int fromX = std::min(w - 1, static_cast<int>((x + 0.5) * w / toW));
            const int fromY = std::min(h - 1, static_cast<int>((y + 0.5) * h / toH));
            out.rgb[static_cast<std::size_t>(y) * toW + x] = rgb[static_cast<std::size_t>(fromY) * w + fromX];
        }
    return out;
}

double likeness(const Image& a, const Image& b, const std::vector<Rect>& masked, int tolerance) {
    if (a.w != b.w || a.h != b.h) return 0;
    // If `b` has a line one pixel wide on a plain ground that `a` lacks, each pixel of `a` still
    // finds plain ground beside it and scores 1. From `b`, the line's 20 pixels in a square of 400
    // find no match, which gives 0.95.
    return std::min(oneWay(a, b, masked, tolerance), oneWay(b, a, masked, tolerance));
}

} // namespace qv::test
