/*
 * Pins how numbers kept as text are read, raised by one, written and compared. Reading settles the
 * rest: an empty string counts as 0, while text that is no plain decimal has no value, so raising
 * hands it back unchanged.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace qv {
namespace {

TEST(NumberText, ReadsOnlyPlainDecimals) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", 0.0},  {"7", 7.0},           {"-3", -3.0},         {"3.0", 3.0},         {"abc", std::nullopt},
        {" 7", std::nullopt}, {"7e2", std::nullopt}, {"NaN", std::nullopt}, {"1.5.2", std::nullopt},
        {"-", std::nullopt},  {"7.", std::nullopt},  {".5", std::nullopt},  {"12.25", 12.25},
    };
    for (const auto& c : cases) EXPECT_EQ(numtext::read(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, RaisingWritesPlainTextAndLeavesNonNumbersAlone) {
    EXPECT_EQ(numtext::raised("9"), "10");
    EXPECT_EQ(numtext::raised(""), "1");
    EXPECT_EQ(numtext::raised("abc"), "abc");
    // The result is written afresh from the value, so the ".0" of the input is not carried over.
    EXPECT_EQ(numtext::raised("3.0"), "4");
    EXPECT_EQ(numtext::raised("-1"), "0");
    EXPECT_EQ(numtext::write(2.5), "2.5");
    // Large counters stay plain digits, so they read back and go on rising.
    EXPECT_EQ(numtext::raised("999999999999999"), "1000000000000000");
    EXPECT_EQ(numtext::raised("1000000000000000"), "1000000000000001");
    EXPECT_EQ(numtext::write(-0.0), "0");
    // An exponent form such as 1e-07 could not be read back, just as "7e2" is refused above.
    EXPECT_EQ(numtext::write(0.0000001), "0.0000001");
}

TEST(NumberText, NotANumberComparesFalseWithEveryNumber) {
    // Both atLeast and below are false here, so neither may be replaced by negating the other.
    EXPECT_FALSE(numtext::atLeast("abc", -1e9));
    EXPECT_FALSE(numtext::below("abc", 1e9));
    EXPECT_FALSE(numtext::equals("abc", 0));
    EXPECT_TRUE(numtext::equals("", 0));
    EXPECT_TRUE(numtext::atLeast("13", 13));
    EXPECT_FALSE(numtext::atLeast("12.5", 13));
}

} // namespace
} // namespace qv
