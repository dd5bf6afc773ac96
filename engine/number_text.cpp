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
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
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
