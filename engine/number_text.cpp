#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qv::numtext {

std::optional<double> read(std::string_view text) {
    if (text.empty()) return 0.0;
    std::size_t i = 0;
    if (text[0] == '-') i = 1;
    const std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == intStart) return std::nullopt;
    if (i < text.size()) {
        if (text[i] != '.') return std::nullopt;
        const std::size_t fracStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == fracStart || i != text.size()) return std::nullopt;
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string write(double value) {
    // Plain decimal digits always: no exponent, however large or small, so the text reads back.
    if (value == 0 || !std::isfinite(value)) return "0";
    char buf[512];
    if (value == std::floor(value) && std::fabs(value) < 1e300) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.15f", value);
    std::string out = buf;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

namespace {

// A whole number held exactly: its sign and its digits, without leading zeros ("" for zero).
struct Whole {
    bool negative = false;
    std::string digits;
};

// "-?digits" only; any other text is left to the reading through a double.
std::optional<Whole> wholeOf(std::string_view text) {
    Whole w;
    if (!text.empty() && text[0] == '-') {
        w.negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    w.digits = std::string(text);
    if (w.digits.empty()) w.negative = false;
    return w;
}

int compareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

std::string addDigits(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        out.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    return {out.rbegin(), out.rend()};
}

// a - b for a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0;
        out.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    while (!out.empty() && out.back() == '0') out.pop_back();
    return {out.rbegin(), out.rend()};
}

std::string sum(const Whole& a, const Whole& b) {
    Whole r;
    if (a.negative == b.negative) {
        r = {a.negative, addDigits(a.digits, b.digits)};
    } else {
        const int c = compareDigits(a.digits, b.digits);
        if (c == 0) return "0";
        r = c > 0 ? Whole{a.negative, subtractDigits(a.digits, b.digits)}
                  : Whole{b.negative, subtractDigits(b.digits, a.digits)};
    }
    if (r.digits.empty()) return "0";
    return (r.negative ? "-" : "") + r.digits;
}

} // namespace

std::string raised(std::string_view text, double by) {
    // A whole count raised by a whole step is summed digit by digit: exact at any length, where a
    // double would round it or overflow.
    if (std::isfinite(by) && by == std::floor(by)) {
        if (const auto n = wholeOf(text)) {
            char step[512];
            std::snprintf(step, sizeof step, "%.0f", by);
            return sum(*n, *wholeOf(step));
        }
    }
    const auto n = read(text);
    if (!n) return std::string(text);
    return write(*n + by);
}

bool atLeast(std::string_view text, double value) {
    const auto n = read(text);
    return n && *n >= value;
}

bool equals(std::string_view text, double value) {
    const auto n = read(text);
    return n && *n == value;
}

bool below(std::string_view text, double value) {
    const auto n = read(text);
    return n && *n < value;
}

} // namespace qv::numtext
