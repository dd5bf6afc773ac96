#include "engine/number_text.h"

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

std::string raised(std::string_view text, double by) {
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
