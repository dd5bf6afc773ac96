#pragma once
// The word clip: one component, set up once per row of the word table. It spells its word with its
// letter cubes (names first, then sounds), shows the word controls on its finish frame and says the
// whole word at "myRealSounds".

#include "engine/clip_type.h"
#include "data/word_table.h"

#include <string>
#include <string_view>

namespace qv::words {

// The word clip's labels.
inline constexpr std::string_view kStopLabel = "stopRealSound";
inline constexpr std::string_view kSayLabel = "myRealSounds";

// The names the word clip reaches: its parent's next button, its parent's parent's menu button, the
// say-word button of the spelling container on the root.
inline constexpr std::string_view kNextButton = "NextBtn";
inline constexpr std::string_view kMenuButton = "mymenu_btn";
inline constexpr std::string_view kSpellingContainer = "SpellingGame";
inline constexpr std::string_view kSayWordButton = "myVolBtn";

// A cube's instance name: `Letter` and the place of its first letter in the word.
std::string cubeInstance(int place);

// Defines the word clip type of one row; the row must have a plan (every row of the table has).
void defineWordClip(Library& library, const WordRow& row);

} // namespace qv::words
