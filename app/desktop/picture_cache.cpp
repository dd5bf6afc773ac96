#include "app/desktop/picture_cache.h"

#include <algorithm>
#include <vector>

namespace qv {

SDL_Surface* PictureCache::find(const void* drawing, std::size_t piece) {
    const auto it = entries_.find({drawing, piece});
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = frame_;
    return it->second.picture;
}

void PictureCache::keep(const void* drawing, std::size_t piece, SDL_Surface* picture) {
    // Counted at its full size: the run-length coded form is never larger by much, and usually far
    // smaller.
    const std::size_t size = static_cast<std::size_t>(picture->h) * static_cast<std::size_t>(picture->pitch);
    Entry& entry = entries_[{drawing, piece}];
    if (entry.picture) {
        SDL_FreeSurface(entry.picture);
        bytes_ -= entry.bytes;
    }
    entry = {picture, size, frame_};
    bytes_ += size;
    trim();
}

void PictureCache::trim() {
    if (bytes_ <= budget_) return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    byAge.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        if (entry.lastUse < frame_) byAge.push_back({entry.lastUse, key});
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Down to three quarters, so that the next few new pictures do not trim again.
    for (const auto& [use, key] : byAge) {
        if (bytes_ <= budget_ * 3 / 4) break;
        const auto it = entries_.find(key);
        SDL_FreeSurface(it->second.picture);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

void PictureCache::clear() {
    for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.picture);
    entries_.clear();
    bytes_ = 0;
}

} // namespace qv
