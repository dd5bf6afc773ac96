/*
 * Decodes the references in a string in one left-to-right pass and writes the code points as
 * UTF-8. decodeReferences copies the text up to each '&', hands what follows to the numeric or the
 * named reader, and gets back a code point with the number of characters used. When the reader
 * finds no reference, the '&' is kept and scanning goes on right after it. Decoded output is not
 * scanned again, so "&#38;lt;" becomes "&lt;".
 */
#include "platform/desktop/character_references.h"

#include "platform/desktop/named_references.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qv::html {

namespace {

constexpr bool byName(const NamedReference& a, const NamedReference& b) { return a.name < b.name; }
// lookup does a binary search, which would miss names in an unsorted table; this stops the build
// instead.
static_assert(std::is_sorted(std::begin(kNamedReferences), std::end(kNamedReferences), byName));

// Computed from the table at compile time, so both limits below follow it when names are added.
constexpr std::size_t longestName(bool legacyOnly) {
    std::size_t most = 0;
    for (const auto& r : kNamedReferences)
        if (!legacyOnly || r.legacy) most = std::max(most, r.name.size());
    return most;
}
constexpr std::size_t kLongestName = longestName(false);
constexpr std::size_t kLongestLegacyName = longestName(true);

// What browsers read for the numbers 128 to 159, which Windows-1252 pages meant; the five that
// code page leaves out stay as they are.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178,
};

constexpr char32_t kReplacement = 0xFFFD;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const NamedReference* lookup(std::string_view name) {
    // The probe's code point can be 0 because byName compares names only.
    const auto it = std::lower_bound(std::begin(kNamedReferences), std::end(kNamedReferences),
                                     NamedReference{name, 0}, byName);
    return it != std::end(kNamedReferences) && it->name == name ? &*it : nullptr;
}

struct Decoded {
    char32_t codePoint;
    std::size_t length; // of the text read after '&'
};

// `rest` follows "&#".
std::optional<Decoded> numeric(std::string_view rest) {
    const bool hex = !rest.empty() && (rest[0] == 'x' || rest[0] == 'X');
    std::size_t i = hex ? 1 : 0;
    const std::size_t digitsFrom = i;
    std::uint32_t value = 0;
    for (; i < rest.size() && (hex ? isHexDigit(rest[i]) : isDigit(rest[i])); ++i) {
        const char c = rest[i];
        // Setting bit 0x20 makes 'A' to 'F' lower case, so 'B' gives 'b' - 'a' + 10 = 11.
        const std::uint32_t d = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        // The cap applies after each digit, and 0x110000 * 16 + 15 still fits in 32 bits, so a
        // long run of digits cannot wrap round to a valid code point.
        value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + d, 0x110000); // saturates past the last
    }
    // Without a digit, as in "&#;" or "&#x", there is no reference.
    if (i == digitsFrom) return std::nullopt;
    if (i < rest.size() && rest[i] == ';') ++i;
    char32_t cp = value;
    // The numbers 128 to 159 index the table from 0x80, so 150 reads entry 22, which is 0x2013.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    else if (cp >= 0x80 && cp <= 0x9F) cp = kWindows1252[cp - 0x80];
    // The extra 1 counts the '#', which the caller cut off before the call.
    return Decoded{cp, i + 1};
}

// `rest` follows '&'.
std::optional<Decoded> named(std::string_view rest, ReferencesIn where) {
    // The run may go one past the longest name: a run that long matches no whole name, and
    // stopping there bounds the work on long text.
    std::size_t run = 0;
    while (run < rest.size() && run <= kLongestName && isAlnum(rest[run])) ++run;
    if (run < rest.size() && rest[run] == ';')
        if (const NamedReference* r = lookup(rest.substr(0, run))) return Decoded{r->codePoint, run + 1};
    // The longest legacy name the text starts with.
    for (std::size_t len = std::min(run, kLongestLegacyName); len > 0; --len) {
        const NamedReference* r = lookup(rest.substr(0, len));
        if (!r || !r->legacy) continue;
        // '\0' stands for the end of the text; it is neither '=' nor a letter or digit, so a
        // legacy name that ends an attribute is still decoded.
        const char next = len < rest.size() ? rest[len] : '\0';
        // The longest legacy match decides: no shorter name is tried after it.
        if (where == ReferencesIn::Attribute && (next == '=' || isAlnum(next))) return std::nullopt;
        return Decoded{r->codePoint, len};
    }
    return std::nullopt;
}

} // namespace

// The first byte's high bits give the length and each later byte carries six bits, so 0x20AC
// becomes E2 82 AC. The code point must be valid, as its range is not checked here.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decodeReferences(std::string_view s, ReferencesIn where) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // find gives npos when no '&' is left; the smaller of that and the size makes the
        // remaining text the last piece.
        const std::size_t amp = std::min(s.find('&', i), s.size());
        out.append(s, i, amp - i);
        if (amp == s.size()) break;
        const std::string_view rest = s.substr(amp + 1);
        const auto ref = rest.starts_with('#') ? numeric(rest.substr(1)) : named(rest, where);
        if (ref) {
            appendUtf8(out, ref->codePoint);
            i = amp + 1 + ref->length;
        } else {
            out += '&';
            i = amp + 1;
        }
    }
    return out;
}

} // namespace qv::html
