#pragma once
// The whole app brought to the animal sounds activity.

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/screen_buttons.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace qv::animals::test {

class AnimalsApp : public qv::test::App {
public:
    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() { reachMainMenu("BtnAccess_5"); }

    // The fifth title button, then the intro, up to the first page.
    void enter() {
        ASSERT_TRUE(tap("BtnAccess_5"));
        ASSERT_TRUE(tickUntil([this] { return activity() && activity()->frame() == kPage1Frame; }, 20));
    }

    Clip* activity() const { return find(kActivityInstance); }
    Clip& bank() const { return clip("myGameSound/myAnimalSounds"); }
};

inline constexpr const char* kClick = "sound BubblePopSound";

} // namespace qv::animals::test
