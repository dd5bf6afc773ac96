#pragma once
// The pictures of drawings' Picture pieces, each drawn the first time it is needed at the window's
// scale and kept for the next frames as a run-length coded surface (opaque runs are copied whole,
// clear ones skipped, only the edges between blended). Bounded in bytes: past the budget, the pictures drawn longest
// ago go, but never one drawn in the frame under way (the frame still paints from it).

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace qv {

// A picture's opaque middle, kept apart from the rest so that it can be copied in parts: a plain
// surface standing at `at` in the picture, whose pixels the picture itself leaves clear.
struct PictureCore {
    SDL_Surface* surface = nullptr;
    SDL_Point at{0, 0};
};

class PictureCache {
public:
    // At the stage's own size; the renderer grows it with the area of the window's scale.
    static constexpr std::size_t kBudgetBytes = 4u << 20;

    explicit PictureCache(std::size_t budgetBytes = kBudgetBytes) : budget_(budgetBytes) {}
    ~PictureCache() { clear(); }
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture kept for a piece (a key its owner chooses), or nullptr when there is none yet.
    // Found, it counts as drawn in this frame; `core`, when given, is set to its core (or none).
    SDL_Surface* find(const void* drawing, std::size_t piece, PictureCore* core = nullptr);
    // Keeps a new picture for a piece, and its core if it has one (the cache owns them from now on),
    // within the budget.
    void keep(const void* drawing, std::size_t piece, SDL_Surface* picture, PictureCore core = {});
    // A new frame begins: what is drawn from now on is in use.
    void nextFrame() { ++frame_; }
    void clear();
    // A new budget (the scale changed); what is kept is trimmed to it at the next keep.
    void setBudget(std::size_t bytes) { budget_ = bytes; }

    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::pair<const void*, std::size_t>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) ^ (k.second * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Entry {
        SDL_Surface* picture = nullptr;
        PictureCore core;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    void trim();
    static void release(Entry& entry);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

} // namespace qv
