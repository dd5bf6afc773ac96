#pragma once
// Numbers held as text, the one reading used everywhere: "" reads 0; "-?digits(.digits)?" reads as
// that number; anything else is not a number and compares false with every number.

#include <optional>
#include <string>
#include <string_view>

namespace qv::numtext {

std::optional<double> read(std::string_view text);

// Plain decimal text: 7 → "7", -3 → "-3", 2.5 → "2.5".
std::string write(double value);

// The text raised by `by`; a text that is not a number comes back unchanged. A whole number raised by a
// whole step comes back exact, whatever its length.
std::string raised(std::string_view text, double by = 1);

// Comparisons that are false whenever the text is not a number.
bool atLeast(std::string_view text, double value);
bool equals(std::string_view text, double value);
bool below(std::string_view text, double value);

} // namespace qv::numtext
