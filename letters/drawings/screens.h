#pragma once
// The screens and buttons of the letter sounds activity. Screens are in stage coordinates (800 x 480,
// y down); each button is drawn in its own box from (0, 0) and placed by the activity.

#include "engine/drawing.h"

#include <string_view>

namespace qv::art {

inline constexpr Rect kLetterButtonBox{0, 0, 92, 72};
inline constexpr Rect kPairButtonBox{0, 0, 104, 80};
inline constexpr Rect kLettersNavButtonBox{0, 0, 110, 72};  // pairs, back to the grid
inline constexpr Rect kLetterArrowBox{0, 0, 90, 70};

// The letter grid; its frames 1 to 4 let the title drop in, frame 5 is the grid at rest.
Drawing letterGridScreen(int frame);
Drawing letterPairScreen();
Drawing letterSectionScreen();

// A letter button shows the capital and the small letter ("Aa"); `slot` picks its colour.
Drawing letterButton(char letter, int slot);
// A letter-pair button shows the pair in small letters ("ch").
Drawing letterPairButton(std::string_view pair, int slot);

Drawing lettersPairsButton();     // to the letter pairs: the kit's next arrow and "sh"
Drawing lettersGridButton();      // back to the grid: the kit's choose grid and "Aa"
Drawing letterLeftArrow();
Drawing letterRightArrow();

// What a letter page says on its replay frames, to mark it on the page.
enum class PageMark { None, Name, Sound, Word };

// A letter page: the letter large ("Aa"), the picture of its word and the word written out.
Drawing letterPage(char letter, std::string_view word, PageMark mark);

} // namespace qv::art
