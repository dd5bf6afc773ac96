#pragma once
// The whole app brought to the spelling game, with readers of the spelling clip, its level choice,
// the board and word of the moment, and of what the audio and the records store were asked.

#include "spelling/board_frames.h"
#include "spelling/level_choice.h"
#include "spelling/level_table.h"
#include "spelling/names.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv::spelling::test {

inline constexpr const char* kClick = "BubblePopSound";

class SpellingApp : public qv::test::App {
public:
    explicit SpellingApp(const std::string& architecture = "x86_64") { setArchitecture(architecture); }

    bool tickUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i <= most; ++i) {
            if (done()) return true;
            tick();
        }
        return false;
    }

    void mustTap(const std::string& name) { ASSERT_TRUE(tap(name)) << "no shown, bound button " << name; }

    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() {
        if (!started()) start();
        ASSERT_TRUE(tickUntil([this] { return button("BtnAccess_2") != nullptr; }, 200)) << "no main menu";
    }

    // The spelling title button, then the lead-in up to the spelling menu.
    void enter() {
        mustTap("BtnAccess_2");
        ASSERT_TRUE(tickUntil([this] { return spelling() && spelling()->frame() == kMenuFrame; }, 10));
    }

    // The main menu, then level N straight from the spelling menu, resting on the level's last frame.
    void openLevel(int level) {
        ASSERT_NO_FATAL_FAILURE(toMainMenu());
        ASSERT_NO_FATAL_FAILURE(enter());
        spelling()->gotoAndPlay(levelLabel(level));
        ASSERT_TRUE(tickUntil([this, level] { return spelling()->frame() == levelRestFrame(level); }, 4));
    }

    Clip* spelling() const { return find(kSpellingInstance); }
    Clip* board() const { return find("SpellingGame/AnimalSounds"); }
    Clip* word() const { return find("SpellingGame/AnimalSounds/playSound"); }
    Clip* next() const { return find("SpellingGame/AnimalSounds/NextBtn"); }
    Clip& continueButton() const { return clip("SpellingGame/myContinueBtn"); }
    Clip* background() const { return find("SpellingGame/playRandomBG/playRandom"); }

    // The first clip of a type under the spelling clip (the level choice, its pages, review clips).
    Clip* ofType(std::string_view type) {
        Clip* found = nullptr;
        runtime().forEachClip([&](Clip& c) {
            if (!found && c.type().name() == type) found = &c;
        });
        return found;
    }
    Clip* levelChoice() { return ofType(kLevelChoiceType); }

    // The three word controls, shown together once a word has been spelled.
    bool controlsShown() const {
        return next() && next()->visible() && clip("SpellingGame/mymenu_btn").visible() &&
               clip("SpellingGame/myVolBtn").visible();
    }
    bool controlsHidden() const {
        return next() && !next()->visible() && !clip("SpellingGame/mymenu_btn").visible() &&
               !clip("SpellingGame/myVolBtn").visible();
    }
    // Ticks until the word of the moment has been spelled and its controls are shown.
    void spellWord() { ASSERT_TRUE(tickUntil([this] { return controlsShown(); }, 400)) << "the word never finished"; }

    // A mark in the trace, and what happened since.
    std::size_t mark() { return trace().lines().size(); }
    std::vector<std::string> audioSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t == "stop-all") out.push_back(t);
            if (t.rfind("sound ", 0) == 0) out.push_back(t.substr(6, t.rfind(' ') - 6));
        }
        return out;
    }
    // "stop-all" and "keep-awake" since the mark.
    std::vector<std::string> lifeCycleSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].text == "stop-all" || lines[i].text == "keep-awake") out.push_back(lines[i].text);
        return out;
    }
    // Saved records written since the mark, as "name=text", with the tick of the first.
    std::vector<std::string> recordsSince(std::size_t from, std::uint64_t* tick = nullptr) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.rfind("record ", 0) != 0) continue;
            if (out.empty() && tick) *tick = lines[i].tick;
            const auto name = t.substr(7, t.find(' ', 7) - 7);
            const auto quote = t.find('"');
            out.push_back(name + "=" + t.substr(quote + 1, t.size() - quote - 2));
        }
        return out;
    }

    void setField(const std::string& name, const std::string& text) { clip("PlayerInfoHolder/" + name).setText(text); }
};

} // namespace qv::spelling::test
