#pragma once
// What a frame need not paint: the parts of the canvas that paint coming later in the frame covers
// with opaque pixels. The renderer lists a frame's paint first, then walks the list from its end,
// asking each paint what of it is still seen before adding the part it covers; each paint is then
// drawn only there. Leaving out pixels that are painted over whole changes nothing seen (a plain
// rectangle cut where a cover ends may round the edge pixels there one level apart).

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace qv {

class CoveredParts {
public:
    // Covers smaller than this many pixels are not kept: they would save less than they cost.
    static constexpr int kSmallestCover = 32 * 32;
    // At most this many covers are kept, and a paint is cut into at most this many parts; past
    // either, a little more is painted than needs to be (never less).
    static constexpr std::size_t kMostCovers = 48;
    static constexpr std::size_t kMostParts = 64;

    void clear() { covers_.clear(); }
    // `box` is painted opaque, every pixel of it.
    void cover(const SDL_Rect& box);
    // Appends to `parts` the parts of `box` no cover holds, as boxes that do not overlap; returns how
    // many (0: all of it is covered).
    std::size_t seenParts(const SDL_Rect& box, std::vector<SDL_Rect>& parts) const;

private:
    std::vector<SDL_Rect> covers_;
};

// The largest box of fully opaque pixels in an ARGB8888 surface of straight alpha (w = 0: none).
SDL_Rect largestOpaqueBox(const SDL_Surface& picture);

} // namespace qv
