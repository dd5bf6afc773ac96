#include "platform/desktop/page_summary.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace qv {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Case-insensitive search for an ASCII word.
std::size_t findNoCase(std::string_view text, std::string_view word, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), word.begin(),
                                word.end(), [](char a, char b) { return lower(a) == lower(b); });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

// A tag name at `at` (just past '<'), ended by space, '>' or '/'.
bool tagIs(std::string_view html, std::size_t at, std::string_view name) {
    if (html.size() - at < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lower(html[at + i]) != name[i]) return false;
    const std::size_t end = at + name.size();
    return end == html.size() || isSpace(html[end]) || html[end] == '>' || html[end] == '/';
}

void appendUtf8(std::string& out, std::uint32_t cp) {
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

// The named entities pages use in titles and links, and numeric ones; others stay as written.
std::string decodeEntities(std::string_view s) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}, {"nbsp;", ' '}};
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::string_view rest = s.substr(i + 1);
        bool done = false;
        for (const auto& [name, c] : kNamed) {
            if (rest.starts_with(name)) {
                out += c;
                i += name.size();
                done = true;
                break;
            }
        }
        if (!done && rest.starts_with("#")) {
            const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
            std::size_t j = hex ? 2 : 1;
            std::uint32_t cp = 0;
            const std::size_t digitsFrom = j;
            const auto isDigit = [hex](char c) {
                const auto u = static_cast<unsigned char>(c);
                return hex ? std::isxdigit(u) != 0 : std::isdigit(u) != 0;
            };
            while (j < rest.size() && j - digitsFrom < 8 && isDigit(rest[j])) {
                const char d = lower(rest[j]);
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d <= '9' ? d - '0' : d - 'a' + 10);
                ++j;
            }
            const bool valid = j > digitsFrom && j < rest.size() && rest[j] == ';' && cp != 0 && cp <= 0x10FFFF &&
                               !(cp >= 0xD800 && cp <= 0xDFFF);
            if (valid) {
                appendUtf8(out, cp);
                i += j + 1;
                done = true;
            }
        }
        if (!done) out += '&';
    }
    return out;
}

// Valid UTF-8 only, with white space and control characters as single spaces, trimmed, and cut to
// `cap` characters.
std::string cleanText(std::string_view s, std::size_t cap) {
    std::string out;
    std::size_t chars = 0;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < s.size() && chars < cap;) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7f || b == ' ') {
            pendingSpace = !out.empty();
            ++i;
            continue;
        }
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && len > 1) {
            std::uint32_t cp = b & (0xFF >> (len + 1));
            for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            ++i; // an invalid byte is dropped
            continue;
        }
        if (pendingSpace) {
            if (chars + 1 >= cap) break; // no room for a word after the space
            out += ' ';
            ++chars;
            pendingSpace = false;
        }
        out.append(s, i, len);
        ++chars;
        i += len;
    }
    return out;
}

// The value of attribute `name` in a tag's text (between the tag name and '>').
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (isSpace(tag[i]) || tag[i] == '/')) ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        const std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && isSpace(tag[i])) ++i;
        std::optional<std::string_view> value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && isSpace(tag[i])) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                const std::size_t end = std::min(tag.find(quote, i), tag.size());
                value = tag.substr(i, end - i);
                i = end + 1;
            } else {
                const std::size_t start = i;
                while (i < tag.size() && !isSpace(tag[i])) ++i;
                value = tag.substr(start, i - start);
            }
        }
        if (attr.size() == name.size() &&
            std::equal(attr.begin(), attr.end(), name.begin(), [](char a, char b) { return lower(a) == b; }))
            return value ? value : std::string_view{};
        if (attr.empty() && !value) ++i;
    }
    return std::nullopt;
}

// The end of a tag that starts at `from`; a quote opens only an attribute value. npos when the page
// ends first.
std::size_t tagEnd(std::string_view html, std::size_t from) {
    char quote = 0;
    bool afterEquals = false;
    for (std::size_t i = from; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '>') {
            return i;
        } else if (afterEquals && (c == '"' || c == '\'')) {
            quote = c;
            afterEquals = false;
        } else if (c == '=') {
            afterEquals = true;
        } else if (!isSpace(c)) {
            afterEquals = false;
        }
    }
    return std::string_view::npos;
}

} // namespace

PageSummary summarizePage(std::string_view html) {
    PageSummary summary;
    bool haveTitle = false;
    std::size_t i = 0;
    while (i < html.size() && !(haveTitle && summary.firstHref)) {
        const std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos) break;
        const std::size_t at = lt + 1;
        // As in browsers, "<" starts markup only before a letter, '/' or '!'; otherwise it is text.
        if (at == html.size() ||
            !(std::isalpha(static_cast<unsigned char>(html[at])) || html[at] == '/' || html[at] == '!')) {
            i = at;
            continue;
        }
        if (html.substr(at).starts_with("!--")) {
            const std::size_t close = html.find("-->", at + 3);
            if (close == std::string_view::npos) break;
            i = close + 3;
            continue;
        }
        const std::size_t end = tagEnd(html, at);
        if (end == std::string_view::npos) break;
        i = end + 1;
        // Script and style hold no markup; their text could fake a title or link.
        for (std::string_view raw : {"script", "style"}) {
            if (tagIs(html, at, raw)) {
                const std::size_t close = findNoCase(html, std::string("</") + std::string(raw), i);
                i = close == std::string_view::npos ? html.size() : close;
            }
        }
        if (!haveTitle && tagIs(html, at, "title")) {
            const std::size_t close = findNoCase(html, "</title", i);
            if (close == std::string_view::npos) break;
            summary.title = cleanText(decodeEntities(html.substr(i, close - i)), kTitleCap);
            haveTitle = true;
            i = close;
        } else if (!summary.firstHref && tagIs(html, at, "a")) {
            if (auto href = attribute(html.substr(at + 1, end - at - 1), "href"))
                summary.firstHref = decodeEntities(*href);
        }
    }
    return summary;
}

} // namespace qv
