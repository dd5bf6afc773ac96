#pragma once
// The screens and buttons of the animal sounds activity, each in its own coordinates from (0, 0);
// the activity places them on the 800 x 480 stage.

#include "engine/drawing.h"

#include <string>
#include <string_view>

namespace qv::art {

inline constexpr double kAnimalCardWidth = 130;
inline constexpr double kAnimalCardHeight = 160;
inline constexpr double kAnimalIconWidth = 96;   // arrows and return-to-page buttons
inline constexpr double kAnimalIconHeight = 72;
inline constexpr double kAnimalReplaySize = 120;

// A section's big card: the animal's picture in its upper part, the name below.
inline constexpr Rect kAnimalSectionPicture{14, 14, 380, 330};
inline constexpr double kAnimalSectionCardWidth = kAnimalSectionPicture.w + 28;
inline constexpr double kAnimalSectionCardHeight = kAnimalSectionPicture.h + 86;

// The name a child reads under the animal ("WoodPecker" reads "Woodpecker").
std::string animalDisplayName(std::string_view animal);

Drawing animalsIntro();
Drawing animalsPage(int page);                    // background, title and the page dots
Drawing animalsSection();                         // behind the card: the meadow
Drawing animalSectionCard(std::string_view animal); // the animal large, with its name, on a card
Drawing animalCard(std::string_view animal);      // an animal button: picture and name on a card
Drawing animalCardRim();                          // the card's rim, the part of the button that takes taps
Drawing animalsForwardArrow();
Drawing animalsBackArrow();
Drawing animalsPageButton(int page);              // back to a page: the kit's choose grid, the page's number beside it
Drawing animalsReplayButton();                    // a speaker with sound waves

} // namespace qv::art
