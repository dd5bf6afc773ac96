#pragma once
// The app brought, headless, to each screen a child sees: one step list per screen, shared by the
// drawing benchmarks and the tests that compare the renderer's ways of drawing.

#include "tools/session/session.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::screens {

struct Screen {
    std::string name;
    // Brings a fresh, started session to the screen; throws std::runtime_error when a step fails.
    std::function<void(Session&)> reach;
};

// Main menu, score board, letter board, a letter page, the letter-pair page, the spelling level
// choice, a spelling level board mid-word, the word review, a handwriting item mid-trace, the
// balloon game with a shot, the animal tiles, an animal's section while its call plays (its card lit), the card
// game mid-game, its answer to two cards that do not pair, and the card win screen.
const std::vector<Screen>& all();

// A new session over the app's clip library, started and brought to `screen`.
std::unique_ptr<Session> at(const Screen& screen);

} // namespace qv::screens
