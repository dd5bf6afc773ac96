#pragma once
// A word row turned into its word clip's frame plan: which cubes stand at which places, and the
// frames of the name pass, the sound pass, the finish and the say-word frames.
//
//   1            plays on (frames 2 to 5 are the lead-in)
//   5+i          name pass: stops; sets cube i playing (cube i comes on with this frame)
//   6+c          plays on
//   a-1+i        sound pass: stops; sets cube i playing
//   a+c          plays on
//   b            finish: stops; shows the word controls
//   b+1          "stopRealSound": stops
//   b+2          "myRealSounds": stops; asks for the word; steps on
//   b+3          return: stops; back to "stopRealSound"

#include "spelling/words/cube_table.h"
#include "data/word_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace qv::words {

inline constexpr int kMaxCubes = 5;
inline constexpr int kLeadInFrame = 5;  // the frame the level board sends the word clip to

struct PlacedCube {
    int place = 0;  // the place of the cube's first letter in the word, from 1; the cube is `Letter<place>`
    std::string_view kind;
};

struct WordPlan {
    int cubeCount = 0;
    std::array<PlacedCube, kMaxCubes> cubes{};
    int pairCount = 0;
    int soundFrom = 0;  // a
    int finish = 0;     // b

    // Cube i counts from 1, in word order.
    constexpr int namePassFrame(int i) const { return kLeadInFrame + i; }
    constexpr int afterNames() const { return kLeadInFrame + 1 + cubeCount; }
    constexpr int soundPassFrame(int i) const { return soundFrom - 1 + i; }
    constexpr int afterSounds() const { return soundFrom + cubeCount; }
    constexpr int stopFrame() const { return finish + 1; }
    constexpr int sayFrame() const { return finish + 2; }
    constexpr int returnFrame() const { return finish + 3; }
    constexpr int lastFrame() const { return returnFrame(); }
};

struct Layout {
    int soundFrom;
    int finish;
};

// The layout rule: the first sound-pass frame and the finish frame that a word's cubes give.
constexpr std::optional<Layout> layoutRule(int cubes, int pairs) {
    if (pairs == 0) {
        if (cubes >= 3 && cubes <= 5) return Layout{20, 42};
        if (cubes == 2) return Layout{19, 42};
        if (cubes == 1) return Layout{18, 41};
    }
    if (pairs == 1) {
        if (cubes == 1) return Layout{18, 40};
        if (cubes >= 2 && cubes <= 4) return Layout{19, 40};
    }
    if (pairs == 2 && cubes == 3) return Layout{18, 38};
    return std::nullopt;
}

namespace detail {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The kinds of a row in word order: the row's own list, or one per letter.
template <class Visit>
constexpr bool forEachKind(const WordRow& row, Visit visit) {
    if (row.cubes.empty()) {
        constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (char c : row.word) {
            if (c < 'a' || c > 'z') return false;
            if (!visit(kLetters.substr(static_cast<std::size_t>(c - 'a'), 1))) return false;
        }
        return true;
    }
    std::string_view rest = row.cubes;
    while (!rest.empty()) {
        const auto cut = rest.find(' ');
        if (!visit(rest.substr(0, cut))) return false;
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return true;
}

} // namespace detail

// The plan of a row; nothing when the row cannot be spelled: a kind with no cube, cubes that do not
// spell the word, more than five cubes, a mix the layout rule does not know, or passes that overlap.
constexpr std::optional<WordPlan> planOf(const WordRow& row) {
    if (row.word.empty() || row.word.size() > static_cast<std::size_t>(kMaxCubes)) return std::nullopt;
    WordPlan plan;
    std::size_t at = 0;  // letters spelled so far
    const bool spelled = detail::forEachKind(row, [&](std::string_view kind) {
        const auto k = cubeKind(kind);
        if (!k || plan.cubeCount == kMaxCubes || at + kind.size() > row.word.size()) return false;
        for (std::size_t i = 0; i < kind.size(); ++i)
            if (detail::lower(kind[i]) != row.word[at + i]) return false;
        plan.cubes[static_cast<std::size_t>(plan.cubeCount++)] = {static_cast<int>(at) + 1, k->kind};
        if (isPair(*k)) ++plan.pairCount;
        at += kind.size();
        return true;
    });
    if (!spelled || at != row.word.size() || plan.cubeCount == 0) return std::nullopt;
    const auto layout = layoutRule(plan.cubeCount, plan.pairCount);
    if (!layout) return std::nullopt;
    plan.soundFrom = row.soundFrom ? row.soundFrom : layout->soundFrom;
    plan.finish = row.finish ? row.finish : layout->finish;
    if (plan.afterNames() >= plan.soundFrom || plan.afterSounds() >= plan.finish) return std::nullopt;
    return plan;
}

constexpr bool everyRowHasAPlan() {
    for (const WordRow& row : kWords)
        if (!planOf(row)) return false;
    return true;
}

} // namespace qv::words
