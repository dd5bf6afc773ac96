#pragma once
// Where a text shape's letters land on the stage: laid out as the renderer's text painter lays them
// out (one line per '\n', aligned across, centred down, shrunk evenly to fit its box), measured
// with the app's own font, from the top of the tallest letter to the foot of the lowest.

#include "engine/drawing.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace qv::test {

class TextInk {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit TextInk(std::string fontFile);
    ~TextInk();
    TextInk(const TextInk&) = delete;
    TextInk& operator=(const TextInk&) = delete;

    // The box the letters of a text shape cover; empty for empty text.
    Rect ink(const Primitive& text);

private:
    TTF_Font* font(int pixelSize);

    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace qv::test
