// Raising counters held as text: whole numbers of any length go up exactly, and comparisons with counts
// too large for a double still read them as large.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

std::string nines(std::size_t n) { return std::string(n, '9'); }
std::string oneThenZeros(std::size_t zeros) { return std::string("1").append(zeros, '0'); }

TEST(CounterRaise, NumbersGoUpExactlyAtAnyLength) {
    const struct {
        std::string text;
        double by;
        std::string raised;
    } cases[] = {
        // Past the doubles' exact whole numbers.
        {"9007199254740992", 1, "9007199254740993"},
        {"9007199254740993", 1, "9007199254740994"},
        {"18446744073709551615", 1, "18446744073709551616"},
        // Too large for a double at all.
        {nines(401), 1, oneThenZeros(401)},
        {oneThenZeros(400), 1, oneThenZeros(399) + "1"},
        {nines(401), 0, nines(401)},
        // Whole steps other than one.
        {"98", 5, "103"},
        {oneThenZeros(400), 1e20, oneThenZeros(379) + oneThenZeros(20)},
        {"5", -7, "-2"},
        {"100000000000000000000", -1, "99999999999999999999"},
        // Signed whole numbers too.
        {"-1", 1, "0"},
        {"-9007199254740993", 1, "-9007199254740992"},
        {std::string("-").append(oneThenZeros(401)), 1, std::string("-").append(nines(401))},
        // Leading zeros are read away, as the numbers they are.
        {"007", 1, "8"},
        {"0000", 1, "1"},
        {"-0", 1, "1"},
        // Numbers with a fractional part go up exactly too, written without trailing zeros.
        {nines(401) + ".5", 1, oneThenZeros(401) + ".5"},
        {"0.1234567890123456789", 1, "1.1234567890123456789"},
        {"-0.5", 1, "0.5"},
        {"-1.50", 1, "-0.5"},
        {"-2.00", 2, "0"},
        {"0.0", 1, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(numtext::raised(c.text, c.by), c.raised) << '"' << c.text << "\" + " << c.by;
}

TEST(CounterRaise, OtherTextsKeepTheirReading) {
    const struct {
        std::string text;
        double by;
        std::string raised;
    } cases[] = {
        {"", 1, "1"},          {"1.50", 1, "2.5"},   {"3.0", 1, "4"},      {"2.5", 0.25, "2.75"},
        {"7", 0.5, "7.5"},     {"abc", 1, "abc"},    {" 7", 1, " 7"},      {"1e400", 1, "1e400"},
        {"-", 1, "-"},         {"9 ", 1, "9 "},      {"12a", 1, "12a"},
    };
    for (const auto& c : cases) EXPECT_EQ(numtext::raised(c.text, c.by), c.raised) << '"' << c.text << "\" + " << c.by;
}

TEST(CounterRaise, ComparisonsReadAHugeCountAsHuge) {
    const std::string huge = nines(401);
    const std::string hugeBelowZero = "-" + huge;
    EXPECT_TRUE(numtext::atLeast(huge, 1));
    EXPECT_TRUE(numtext::atLeast(huge, 1e300));
    EXPECT_FALSE(numtext::below(huge, 1e300));
    EXPECT_FALSE(numtext::equals(huge, 0));
    EXPECT_TRUE(numtext::below(hugeBelowZero, -1e300));
    EXPECT_FALSE(numtext::atLeast(hugeBelowZero, 0));
    // Raised, it still compares as large.
    EXPECT_TRUE(numtext::atLeast(numtext::raised(huge), 57));
}

} // namespace
} // namespace qv
