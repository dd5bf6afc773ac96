#pragma once
// The whole app brought to the spelling game, with readers of the spelling clip, its level choice and
// the board and word of the moment.

#include "spelling/board_frames.h"
#include "spelling/level_choice.h"
#include "spelling/level_table.h"
#include "spelling/names.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::spelling::test {

inline constexpr const char* kClick = "BubblePopSound";

class SpellingApp : public qv::test::App {
public:
    explicit SpellingApp(const std::string& architecture = "x86_64") { setArchitecture(architecture); }

    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() { reachMainMenu("BtnAccess_2"); }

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

    // The guards' effects since a mark: "stop-all" and "keep-awake" (an exit is not read here).
    std::vector<std::string> guardLinesSince(std::size_t from) const {
        return linesAmong(from, {"stop-all", "keep-awake"});
    }

    void setField(const std::string& name, const std::string& text) { clip("PlayerInfoHolder/" + name).setText(text); }
};

} // namespace qv::spelling::test
