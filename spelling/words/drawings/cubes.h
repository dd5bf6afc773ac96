#pragma once
// The letter cubes and the word clip they stand on. A word reads left to right: letter place k of a
// word has its own slot, a single-letter cube covers one slot and a letter-pair cube two, so the
// letters keep their spacing whichever cubes spell them. A word clip's drawing is centred on its
// origin across, with the cubes' tops on its origin.

#include "engine/drawing.h"

#include <string_view>

namespace qv::art {

inline constexpr double kCubeSize = 96;    // a single-letter cube, square
inline constexpr double kCubePitch = 108;  // from one letter place to the next

// The width of a cube that covers `letters` places.
constexpr double cubeWidth(int letters) { return kCubeSize + (letters - 1) * kCubePitch; }
// Where letter place `place` (from 1) of a word of `letters` letters starts, across.
constexpr double cubeLeft(int letters, int place) { return -cubeWidth(letters) / 2 + (place - 1) * kCubePitch; }
// The box a whole word's cubes fill, in the word clip's coordinates.
constexpr Rect wordBox(int letters) { return {cubeLeft(letters, 1), 0, cubeWidth(letters), kCubeSize}; }

// A cube in its own box from (0, 0): a bright rounded square (a wide one for a pair) with its
// letters in small type, vowels and pairs in colours of their own. A speaking cube is ringed.
Drawing letterCube(std::string_view kind, bool speaking);

// What a word clip shows under its cubes: a shelf with an empty slot for each letter.
Drawing wordShelf(int letters);

} // namespace qv::art
