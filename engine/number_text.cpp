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

// A number of the form -?digits(.digits)? held exactly: its sign, all its digits without leading
// zeros ("" for zero) and how many of them stand after the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::size_t scale = 0;
};

std::optional<Decimal> decimalOf(std::string_view text) {
    Decimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
    d.digits = std::string(whole) + std::string(fraction);
    d.scale = fraction.size();
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    if (d.digits.empty()) d.negative = false;
    return d;
}

// Plain decimal text of digits with `scale` of them after the point: no trailing zeros after it,
// no point when nothing follows it.
std::string decimalText(bool negative, std::string digits, std::size_t scale) {
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string out = fraction.empty() ? whole : whole + "." + fraction;
    if (out == "0") return out;
    return (negative ? "-" : "") + out;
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

std::string sum(Decimal a, Decimal b) {
    // Line the points up, then add or subtract the digits as whole numbers.
    const std::size_t scale = std::max(a.scale, b.scale);
    for (Decimal* d : {&a, &b})
        if (!d->digits.empty()) d->digits.append(scale - d->scale, '0');
    if (a.negative == b.negative) return decimalText(a.negative, addDigits(a.digits, b.digits), scale);
    const int c = compareDigits(a.digits, b.digits);
    if (c == 0) return "0";
    return c > 0 ? decimalText(a.negative, subtractDigits(a.digits, b.digits), scale)
                 : decimalText(b.negative, subtractDigits(b.digits, a.digits), scale);
}

} // namespace

std::string raised(std::string_view text, double by) {
    // A count raised by a whole step is summed digit by digit: exact at any length, where a double
    // would round it or overflow.
    if (std::isfinite(by) && by == std::floor(by)) {
        if (const auto n = decimalOf(text)) {
            char step[512];
            std::snprintf(step, sizeof step, "%.0f", by);
            return sum(*n, *decimalOf(step));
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
