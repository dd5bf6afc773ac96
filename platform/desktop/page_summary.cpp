#include "platform/desktop/page_summary.h"

#include "platform/desktop/character_references.h"
#include "platform/desktop/page_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace qv {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A tag name at `at` (just past '<'), ended by space, '>' or '/'.
bool tagIs(std::string_view html, std::size_t at, std::string_view name) {
    if (html.size() - at < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lower(html[at + i]) != name[i]) return false;
    const std::size_t end = at + name.size();
    return end == html.size() || isSpace(html[end]) || html[end] == '>' || html[end] == '/';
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
        // C1 controls and the no-break space count as blanks too.
        if (len == 2 && b == 0xC2 && static_cast<unsigned char>(s[i + 1]) <= 0xA0) {
            pendingSpace = !out.empty();
            i += 2;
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

// Where a comment that starts at `from` (just past "<!--") ends: "<!-->" and "<!--->" end at once;
// otherwise at "-->" or "--!>", or with the page.
std::size_t commentEnd(std::string_view html, std::size_t from) {
    const std::string_view rest = html.substr(from);
    if (rest.starts_with(">")) return from + 1;
    if (rest.starts_with("->")) return from + 2;
    for (std::size_t dashes = rest.find("--"); dashes != std::string_view::npos; dashes = rest.find("--", dashes + 1)) {
        const std::string_view after = rest.substr(dashes + 2);
        if (after.starts_with(">")) return from + dashes + 3;
        if (after.starts_with("!>")) return from + dashes + 4;
    }
    return html.size();
}

// "<!x", "<?x" and "</ x" are comments of a kind that end at the first '>'.
std::size_t bogusCommentEnd(std::string_view html, std::size_t from) {
    const std::size_t close = html.find('>', from);
    return close == std::string_view::npos ? html.size() : close + 1;
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the end tag of `name` starts, from `from` on: "</name" followed by a blank, '/', '>' or the
// end of the page; npos when there is none.
std::size_t endTag(std::string_view html, std::string_view name, std::size_t from) {
    for (std::size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2))
        if (tagIs(html, at + 2, name)) return at;
    return std::string_view::npos;
}

// Elements that hold only text up to their own end tag; what looks like markup in them is not.
constexpr std::string_view kTextOnly[] = {"script", "style",   "textarea", "xmp",
                                          "iframe", "noembed", "noframes", "noscript"};

// An attribute of the tag whose name starts at `at` and whose text ends at `end`.
std::optional<std::string> decodedAttribute(std::string_view html, std::size_t at, std::size_t end,
                                            std::string_view tagName, std::string_view name) {
    const std::size_t from = at + tagName.size();
    const auto value = attribute(html.substr(from, end - from), name);
    if (!value) return std::nullopt;
    return html::decodeReferences(*value, html::ReferencesIn::Attribute);
}

PageSummary scan(std::string_view html) {
    PageSummary summary;
    bool haveTitle = false;
    int templates = 0; // the depth of <template> elements, whose content is not part of the page
    std::size_t i = 0;
    while (i < html.size() && !(haveTitle && summary.firstHref && summary.baseHref)) {
        const std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos || lt + 1 == html.size()) break;
        const std::size_t at = lt + 1;
        const char first = html[at];
        if (first == '!') {
            i = html.substr(at).starts_with("!--") ? commentEnd(html, at + 3) : bogusCommentEnd(html, at);
            continue;
        }
        if (first == '?') {
            i = bogusCommentEnd(html, at);
            continue;
        }
        if (first == '/') {
            if (at + 1 < html.size() && isAlpha(html[at + 1])) {
                const std::size_t end = tagEnd(html, at);
                if (end == std::string_view::npos) break;
                if (templates > 0 && tagIs(html, at + 1, "template")) --templates;
                i = end + 1;
            } else {
                i = bogusCommentEnd(html, at); // "</>" included
            }
            continue;
        }
        // As in browsers, "<" starts markup only before a letter, '/', '!' or '?'; otherwise it is text.
        if (!isAlpha(first)) {
            i = at;
            continue;
        }
        const std::size_t end = tagEnd(html, at);
        if (end == std::string_view::npos) break;
        i = end + 1;
        if (tagIs(html, at, "plaintext")) break; // the rest of the page is text
        if (tagIs(html, at, "template")) {
            ++templates;
            continue;
        }
        if (tagIs(html, at, "title")) {
            const std::size_t close = endTag(html, "title", i);
            if (close == std::string_view::npos) break;
            if (!haveTitle && templates == 0) {
                summary.title =
                    cleanText(html::decodeReferences(html.substr(i, close - i), html::ReferencesIn::Text), kTitleCap);
                haveTitle = true;
            }
            i = close;
            continue;
        }
        if (const auto raw = std::find_if(std::begin(kTextOnly), std::end(kTextOnly),
                                          [&](std::string_view name) { return tagIs(html, at, name); });
            raw != std::end(kTextOnly)) {
            i = std::min(endTag(html, *raw, i), html.size());
            continue;
        }
        if (templates > 0) continue;
        if (!summary.firstHref && tagIs(html, at, "a"))
            summary.firstHref = decodedAttribute(html, at, end, "a", "href");
        else if (!summary.baseHref && tagIs(html, at, "base"))
            summary.baseHref = decodedAttribute(html, at, end, "base", "href");
    }
    return summary;
}

// The charset a <meta> in the first 1024 bytes declares, as browsers look for it before reading the page.
std::optional<std::string_view> metaCharset(std::string_view html) {
    html = html.substr(0, 1024);
    for (std::size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i)) {
        const std::size_t at = i + 1;
        if (html.substr(at).starts_with("!--")) {
            i = commentEnd(html, at + 3);
            continue;
        }
        const std::size_t end = tagEnd(html, at);
        if (end == std::string_view::npos) break;
        i = end + 1;
        if (!tagIs(html, at, "meta")) continue;
        const std::string_view attributes = html.substr(at + 4, end - at - 4);
        if (const auto charset = attribute(attributes, "charset")) return charset;
        const auto equiv = attribute(attributes, "http-equiv");
        const auto content = attribute(attributes, "content");
        if (equiv && content && equiv->size() == 12 &&
            std::equal(equiv->begin(), equiv->end(), "content-type", [](char e, char c) { return lower(e) == c; }))
            if (const auto charset = html::charsetParameter(*content)) return charset;
    }
    return std::nullopt;
}

} // namespace

PageSummary summarizePage(std::string_view html, std::string_view contentType) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (html.starts_with(kUtf8Mark)) return scan(html.substr(kUtf8Mark.size()));
    auto declared = html::charsetParameter(contentType);
    if (!declared) declared = metaCharset(html);
    if (declared && html::isWindows1252Label(*declared)) return scan(html::windows1252ToUtf8(html));
    return scan(html);
}

} // namespace qv
