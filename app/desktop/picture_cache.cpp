/*
 * Keeps drawn surfaces under a drawing and piece number, with a running byte total and a frame
 * counter that dates each use. A lookup stamps its entry with the current frame; adding one stamps
 * it too and then trims, so trimming can tell what this frame still paints from.
 */
#include "app/desktop/picture_cache.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

std::size_t bytesOf(const SDL_Surface* s) {
    return s ? static_cast<std::size_t>(s->h) * static_cast<std::size_t>(s->pitch) : 0;
}

} // namespace

// On a miss `core` is left untouched, so the caller's own value stands.
SDL_Surface* PictureCache::find(const void* drawing, std::size_t piece, PictureCore* core) {
    const auto it = entries_.find({drawing, piece});
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = frame_;
    if (core) *core = it->second.core;
    return it->second.picture;
}

void PictureCache::release(Entry& entry) {
    SDL_FreeSurface(entry.picture);
    if (entry.core.surface) SDL_FreeSurface(entry.core.surface);
}

void PictureCache::keep(const void* drawing, std::size_t piece, SDL_Surface* picture, PictureCore core) {
    // Counted at their full sizes: the run-length coded form is never larger by much, and usually
    // far smaller.
    const std::size_t size = bytesOf(picture) + bytesOf(core.surface);
    // Makes an empty entry when the key is new; a null picture therefore means there is nothing to
    // replace.
    Entry& entry = entries_[{drawing, piece}];
    if (entry.picture) {
        release(entry);
        bytes_ -= entry.bytes;
    }
    entry = {picture, core, size, frame_};
    bytes_ += size;
    trim();
}

// Entries of the current frame are not candidates, so the total can stay above the budget when
// they alone exceed it. With a 4 MiB budget, removal stops once 3 MiB or less is left.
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
        release(it->second);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

void PictureCache::clear() {
    for (auto& [key, entry] : entries_) release(entry);
    entries_.clear();
    bytes_ = 0;
}

} // namespace qv
