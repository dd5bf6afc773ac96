#pragma once
// The whole app brought to the animal sounds activity, with readers of what the audio was asked.

#include "animals/activity.h"
#include "animals/animal_table.h"
#include "animals/screen_buttons.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qv::animals::test {

class AnimalsApp : public qv::test::App {
public:
    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() {
        start();
        ASSERT_TRUE(tickUntil([this] { return button("BtnAccess_5") != nullptr; }, 200)) << "no main menu";
    }

    // The fifth title button, then the intro, up to the first page.
    void enter() {
        ASSERT_TRUE(tap("BtnAccess_5"));
        ASSERT_TRUE(tickUntil([this] { return activity() && activity()->frame() == kPage1Frame; }, 20));
    }

    Clip* activity() const { return find(kActivityInstance); }
    Clip& bank() const { return clip("myGameSound/myAnimalSounds"); }

    bool tickUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i <= most; ++i) {
            if (done()) return true;
            tick();
        }
        return false;
    }

    // A mark in the trace, and what the audio did since: "sound NAME" per start, "stop-all".
    std::size_t mark() { return trace().lines().size(); }
    std::vector<std::string> audioSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t == "stop-all") out.push_back(t);
            if (t.rfind("sound ", 0) == 0) out.push_back(t.substr(0, t.rfind(' ')));
        }
        return out;
    }

    // A real press and release at the centre of the button bound to `handler`.
    void pressButton(const std::string& handler) {
        Clip* b = button(handler);
        ASSERT_NE(b, nullptr) << handler << " is not on the screen";
        const auto box = b->bounds();
        ASSERT_TRUE(box.has_value());
        const double x = box->x + box->w / 2, y = box->y + box->h / 2;
        press(x, y);
        release(x, y);
    }
};

inline constexpr const char* kClick = "sound BubblePopSound";

} // namespace qv::animals::test
