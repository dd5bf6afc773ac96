#pragma once
// The handwriting screen's pictures on the 800 x 480 stage: its entrance, the set menu, the lined
// sheet the glyphs are traced on, the done pages, and the faces of its buttons, each button face in
// its own box from (0, 0).

#include "writing/drawings/glyphs.h"
#include "engine/drawing.h"

namespace qv::art {

inline constexpr Rect kSetCardBox{0, 0, 180, 180};
inline constexpr Rect kNextButtonBox{0, 0, 100, 100};
inline constexpr Rect kSmallButtonBox{0, 0, 84, 84};
inline constexpr Rect kWellDoneBox{0, 0, 240, 240};

Drawing writingEntrance(int frame);  // frames 1 to 4
Drawing writingSetMenu();
Drawing writingSheet(GlyphSet set);  // the lines to write between
Drawing writingDonePage(GlyphSet set);
Drawing writingBlank();

Drawing setCardFace(GlyphSet set);   // "abc", "ABC" or "123" on a card
Drawing nextButtonFace();            // the kit's next arrow, large
Drawing backButtonFace();            // the kit's back arrow
Drawing skipButtonFace();            // pass this one by: the kit's next arrow
Drawing itemMenuButtonFace();        // back to the choice of sets: the kit's choose grid
Drawing wellDoneButtonFace();        // a big star over the kit's next arrow

} // namespace qv::art
