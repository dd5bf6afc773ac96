#pragma once
// The whole app brought to the letter sounds activity, with readers of the board, its page and what
// the audio was asked.

#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv::letters::test {

inline constexpr const char* kBoardType = "SoundLetters_A_ZLetters1_24";
inline constexpr const char* kClick = "BubblePopSound";
inline constexpr const char* kJingle = "CompleteSFX";

// A recording started, with the tick it started in.
struct Heard {
    std::uint64_t tick;
    std::string recording;
    bool operator==(const Heard&) const = default;
};

inline void PrintTo(const Heard& h, std::ostream* os) { *os << h.recording << "@" << h.tick; }

class LettersApp : public qv::test::App {
public:
    bool tickUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i <= most; ++i) {
            if (done()) return true;
            tick();
        }
        return false;
    }

    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() {
        if (!started()) start();
        ASSERT_TRUE(tickUntil([this] { return button("BtnAccess_1") != nullptr; }, 200)) << "no main menu";
    }

    // The letter sounds title button, then the board's four frames up to the grid.
    void enterGrid() {
        ASSERT_TRUE(tap("BtnAccess_1"));
        ASSERT_TRUE(tickUntil([this] { return board() && board()->frame() == 5; }, 10)) << "no letter grid";
    }

    void mustTap(const std::string& name) { ASSERT_TRUE(tap(name)) << "no shown, bound button " << name; }

    // The board has no instance name on the root.
    Clip* board() {
        for (const auto& c : runtime().root().children())
            if (c->type().name() == kBoardType) return c.get();
        return nullptr;
    }
    Clip* page() { return board() ? board()->findChild("playSounds") : nullptr; }

    std::string soundCount() const { return field("soundCount"); }

    // A mark in the trace; the recordings started since, with and without their ticks.
    std::size_t mark() { return trace().lines().size(); }
    std::vector<Heard> heardSince(std::size_t from) {
        std::vector<Heard> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.rfind("sound ", 0) == 0) out.push_back({lines[i].tick, t.substr(6, t.rfind(' ') - 6)});
        }
        return out;
    }
    std::vector<std::string> recordingsSince(std::size_t from) {
        std::vector<std::string> out;
        for (const Heard& h : heardSince(from)) out.push_back(h.recording);
        return out;
    }
    // The saved records written since, as "name=text".
    std::vector<std::string> recordsSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        const std::string prefix = "record ", property = " gameinfo \"";
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            const auto cut = t.find(property);
            if (t.rfind(prefix, 0) != 0 || cut == std::string::npos) continue;
            out.push_back(t.substr(prefix.size(), cut - prefix.size()) + "=" +
                          t.substr(cut + property.size(), t.size() - cut - property.size() - 1));
        }
        return out;
    }
};

} // namespace qv::letters::test
