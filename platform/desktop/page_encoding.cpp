/*
 * Finds a charset label in a header-like string, compares it with the labels read as Windows-1252,
 * and converts such text to UTF-8 through iconv. The three steps share no state; the caller chains
 * them, and the label found is a view into the caller's string, which must outlive it.
 */
#include "platform/desktop/page_encoding.h"

#include "platform/desktop/character_references.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace qv::html {

namespace {

// ASCII only, so the result does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The labels browsers read as Windows-1252.
constexpr std::string_view kWindows1252Labels[] = {
    "ansi_x3.4-1968", "ascii",      "cp1252",   "cp819",      "csisolatin1",     "ibm819",
    "iso-8859-1",     "iso-ir-100", "iso8859-1", "iso88591",  "iso_8859-1",      "iso_8859-1:1987",
    "l1",             "latin1",     "us-ascii", "windows-1252", "x-cp1252",
};

} // namespace

std::optional<std::string_view> charsetParameter(std::string_view s) {
    constexpr std::string_view kName = "charset";
    for (std::size_t i = 0; i + kName.size() <= s.size(); ++i) {
        if (!std::equal(kName.begin(), kName.end(), s.begin() + static_cast<std::ptrdiff_t>(i),
                        [](char n, char c) { return n == lower(c); }))
            continue;
        std::size_t j = i + kName.size();
        while (j < s.size() && isBlank(s[j])) ++j;
        if (j == s.size() || s[j] != '=') {
            // The loop's ++i then resumes at j: in "charset charset=x", j is 8, where the second
            // name starts.
            i = j - 1; // the next "charset" can only start further on
            continue;
        }
        ++j;
        while (j < s.size() && isBlank(s[j])) ++j;
        if (j == s.size()) return std::nullopt;
        if (s[j] == '"' || s[j] == '\'') {
            // The closing quote must match the opening one; without it there is no charset. An
            // empty quoted value gives an empty view, not nullopt.
            const std::size_t close = s.find(s[j], j + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return s.substr(j + 1, close - j - 1);
        }
        std::size_t end = j;
        while (end < s.size() && !isBlank(s[end]) && s[end] != ';') ++end;
        if (end == j) return std::nullopt;
        return s.substr(j, end - j);
    }
    return std::nullopt;
}

bool isWindows1252Label(std::string_view label) {
    while (!label.empty() && isBlank(label.front())) label.remove_prefix(1);
    while (!label.empty() && isBlank(label.back())) label.remove_suffix(1);
    return std::any_of(std::begin(kWindows1252Labels), std::end(kWindows1252Labels), [&](std::string_view known) {
        return known.size() == label.size() &&
               std::equal(known.begin(), known.end(), label.begin(), [](char k, char c) { return k == lower(c); });
    });
}

std::string windows1252ToUtf8(std::string_view text) {
    const iconv_t convert = iconv_open("UTF-8", "WINDOWS-1252");
    // Without a converter the bytes come back unchanged.
    if (convert == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    // A byte becomes at most three.
    std::string out(text.size() * 3, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        // On EILSEQ iconv leaves `in` at the byte it refused, with everything before it already
        // written.
        if (iconv(convert, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) || errno != EILSEQ) break;
        std::string one;
        // Byte 0x81 becomes U+0081, two bytes in UTF-8, so it fits the three reserved.
        appendUtf8(one, static_cast<unsigned char>(*in));
        std::copy(one.begin(), one.end(), to);
        to += one.size();
        toLeft -= one.size();
        ++in;
        --inLeft;
    }
    iconv_close(convert);
    // toLeft is the unused tail: 4 bytes in reserve 12, and with 5 written 7 are cut.
    out.resize(out.size() - toLeft);
    return out;
}

} // namespace qv::html
