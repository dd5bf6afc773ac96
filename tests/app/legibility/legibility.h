#pragma once
// What makes a screen hard to read at a glance, found from its shapes alone: words too faint against
// what lies under them, words that run over the edge of the tile or panel they stand on, and
// numbered badges that run into each other.

#include "tests/app/legibility/flat_stage.h"
#include "tests/app/legibility/text_ink.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// The contrast ratio of two colours by their relative luminance (1 to 21).
double contrastRatio(Color a, Color b);

// The colour the shapes before `upTo` give the point (the last one that covers it, seen through
// any that are see-through); nothing where none does.
std::optional<Color> colourUnder(const std::vector<Placed>& shapes, std::size_t upTo, Point p);

// Is the point inside the shape, `inset` in from its edge (a negative inset reaches outside)?
bool insideShape(const Primitive& shape, Point p, double inset = 0);

inline constexpr double kLeastContrast = 3.0;
inline constexpr double kTextMargin = 2;  // between a word's letters and its tile's edge
inline constexpr double kBadgeGap = 4;    // between two badges

// One line per problem found, naming the shape's owner and its text.
std::vector<std::string> contrastProblems(const std::vector<Placed>& shapes, TextInk& ink);
std::vector<std::string> overrunProblems(const std::vector<Placed>& shapes, TextInk& ink);
std::vector<std::string> badgeProblems(const std::vector<Placed>& shapes);

} // namespace qv::test
