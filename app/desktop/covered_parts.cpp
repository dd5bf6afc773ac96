#include "app/desktop/covered_parts.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The parts of `box` outside `cut` (which overlaps it): up to four, above, below, left and right.
void cutAway(const SDL_Rect& box, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    const int top = std::max(box.y, cut.y), bottom = std::min(box.y + box.h, cut.y + cut.h);
    if (cut.y > box.y) out.push_back({box.x, box.y, box.w, cut.y - box.y});
    if (cut.y + cut.h < box.y + box.h) out.push_back({box.x, bottom, box.w, box.y + box.h - bottom});
    if (cut.x > box.x) out.push_back({box.x, top, cut.x - box.x, bottom - top});
    if (cut.x + cut.w < box.x + box.w) out.push_back({cut.x + cut.w, top, box.x + box.w - cut.x - cut.w, bottom - top});
}

} // namespace

void CoveredParts::cover(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0 || box.w * box.h < kSmallestCover) return;
    for (const SDL_Rect& kept : covers_)
        if (holds(kept, box)) return;
    // A cover that holds others takes their places.
    std::erase_if(covers_, [&box](const SDL_Rect& kept) { return holds(box, kept); });
    if (covers_.size() == kMostCovers) {
        // The smallest goes, if the new one is bigger.
        auto smallest = std::min_element(covers_.begin(), covers_.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.w * a.h < b.w * b.h;
        });
        if (smallest->w * smallest->h >= box.w * box.h) return;
        *smallest = box;
        return;
    }
    covers_.push_back(box);
}

std::size_t CoveredParts::seenParts(const SDL_Rect& box, std::vector<SDL_Rect>& parts) const {
    if (box.w <= 0 || box.h <= 0) return 0;
    const std::size_t start = parts.size();
    parts.push_back(box);
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& cover : covers_) {
        if (!overlap(cover, box)) continue;
        next.clear();
        bool cut = false;
        for (std::size_t i = start; i < parts.size(); ++i) {
            const SDL_Rect& part = parts[i];
            if (!overlap(cover, part)) {
                next.push_back(part);
                continue;
            }
            cut = true;
            cutAway(part, cover, next);
        }
        if (!cut) continue;
        // Too finely cut: the parts so far are painted as they are, a little more than is seen.
        if (next.size() > kMostParts) break;
        parts.resize(start);
        parts.insert(parts.end(), next.begin(), next.end());
        if (parts.size() == start) return 0;
    }
    return parts.size() - start;
}

SDL_Rect largestOpaqueBox(const SDL_Surface& picture) {
    // For each row, how many opaque pixels stand in each column down to it; the largest box
    // ending on that row is the largest rectangle under those heights.
    const int w = picture.w, h = picture.h;
    std::vector<int> heights(static_cast<std::size_t>(w) + 1, 0), stack;
    stack.reserve(static_cast<std::size_t>(w) + 1);
    SDL_Rect best{0, 0, 0, 0};
    long bestArea = 0;
    const auto* pixels = static_cast<const unsigned char*>(picture.pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch);
        for (int x = 0; x < w; ++x) heights[x] = (row[x] >> 24) == 255 ? heights[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                const int height = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = static_cast<long>(height) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - height + 1, x - left, height};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

} // namespace qv
