#pragma once
// Screenshots and reference pictures as plain RGB pixels, and the ways a test compares them.

#include "engine/drawing.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv::test {

struct Image {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row

    Color at(int x, int y) const;
    Image crop(int x, int y, int w, int h) const;
    // The picture at another size, each pixel taken from the middle of the place it covers.
    Image scaledTo(int w, int h) const;
    // The share (0..1) of the pixels of `box` within `tolerance` of `colour` on every channel.
    double share(const Rect& box, Color colour, int tolerance = 8) const;
    bool anyNot(Color colour, int tolerance = 0) const;
    // Binary PPM: no library needed, and convert(1) turns it into anything.
    void savePpm(const std::filesystem::path& file) const;
};

// How alike two pictures of one size are, outside `masked`: the share (0..1) of pixels of one that
// are within `tolerance` on every channel of the other at the same place or one pixel off (renderers
// differ by that much on edges), in the least alike of the kBlock x kBlock squares they are cut
// into, so that one small thing missing (a digit) counts as much as a large one; the lower of the
// two ways round.
inline constexpr int kBlock = 20;
double likeness(const Image& a, const Image& b, const std::vector<Rect>& masked, int tolerance = 40);

} // namespace qv::test
