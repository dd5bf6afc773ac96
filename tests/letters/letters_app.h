#pragma once
// The whole app brought to the letter sounds activity, with readers of the board and its page.

#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::letters::test {

inline constexpr const char* kBoardType = "SoundLetters_A_ZLetters1_24";
inline constexpr const char* kClick = "BubblePopSound";
inline constexpr const char* kJingle = "CompleteSFX";

class LettersApp : public qv::test::App {
public:
    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() { reachMainMenu("BtnAccess_1"); }

    // The letter sounds title button, then the board's four frames up to the grid.
    void enterGrid() {
        ASSERT_TRUE(tap("BtnAccess_1"));
        ASSERT_TRUE(tickUntil([this] { return board() && board()->frame() == 5; }, 10)) << "no letter grid";
    }

    // The board has no instance name on the root.
    Clip* board() const { return childOfType(kBoardType); }
    Clip* page() { return board() ? board()->findChild("playSounds") : nullptr; }

    std::string soundCount() const { return field("soundCount"); }
};

} // namespace qv::letters::test
