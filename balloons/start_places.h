#pragma once
// The start place's 25 landing frames: where each puts its balloon, relative to the balloon slot.
// Three rows of eight columns, and a last frame that repeats frame 14's place.

#include <array>

namespace qv::balloons {

struct StartPlace {
    int x;
    int y;
};

inline constexpr int kStartPlaceFrames = 25;

// Index frame - 1.
inline constexpr std::array<StartPlace, kStartPlaceFrames> kStartPlaces{{
    {0, 0},     {104, 0},  {190, 0},  {271, 0},  {349, 0},  {431, 0},  {529, 0},  {633, 0},
    {0, 73},    {104, 73}, {190, 73}, {271, 73}, {349, 73}, {431, 73}, {529, 73}, {633, 73},
    {0, 104},   {104, 104}, {190, 104}, {271, 104}, {349, 104}, {431, 104}, {529, 104}, {633, 104},
    {431, 73},
}};

constexpr StartPlace startPlaceOf(int frame) { return kStartPlaces[static_cast<std::size_t>(frame - 1)]; }

} // namespace qv::balloons
