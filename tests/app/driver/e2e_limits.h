#pragma once
// How long to wait and how alike a picture must be, for every test of the real app in a window.

#include <chrono>

namespace qv::test {

inline constexpr std::chrono::seconds kPatience{40};  // generous: the sanitizer build is slow to start
inline constexpr double kAlike = 0.9;                 // in every square of the picture, the share that must match
inline constexpr int kTicksToSettle = 12;             // a screen's entrance is over after this many ticks
inline constexpr int kTicksToMainMenu = 60;           // the opening and the title's entrance

} // namespace qv::test
