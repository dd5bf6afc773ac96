/*
 * Decides whether a string is an http or https address with a host, and makes links absolute
 * against the page they stand on. resolveLink checks the base, cleans the href, picks a case by
 * how the href starts and checks the result again, so an address it returns has passed
 * isWebAddress. split cuts an address into views and removeDotSegments tidies a joined path.
 * linkBase sends a page's base href through the same steps.
 */
#include "platform/desktop/web_address.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The prefix must be in lower case, since only the text is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return lower(t) == p; });
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Where the scheme's ':' stands, when the text starts with a scheme.
std::optional<std::size_t> schemeEnd(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return std::nullopt;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':') return i;
        // A '/', '?' or '#' before the first ':' stops the search, so "a/b:c" counts as a relative
        // path.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return std::nullopt;
}

// The standard removal of "." and ".." segments from a path.
std::string removeDotSegments(std::string in) {
    std::string out;
    const auto popLast = [&out] {
        // Cuts off the last segment with its slash: "/a/b" becomes "/a". With nothing left to cut,
        // a surplus ".." has no effect.
        const std::size_t slash = out.rfind('/');
        out.erase(slash == std::string::npos ? 0 : slash);
    };
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.erase(0, 3);
        } else if (in.starts_with("./")) {
            in.erase(0, 2);
        } else if (in.starts_with("/./")) {
            in.replace(0, 3, "/");
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../")) {
            in.replace(0, 4, "/");
            popLast();
        } else if (in == "/..") {
            in = "/";
            popLast();
        } else if (in == "." || in == "..") {
            in.clear();
        } else {
            // Moves one segment with its leading slash. The search skips that slash, or the length
            // would be 0 and the loop would not end.
            const std::size_t next = in.find('/', in.starts_with("/") ? 1 : 0);
            const std::size_t len = next == std::string::npos ? in.size() : next;
            out.append(in, 0, len);
            in.erase(0, len);
        }
    }
    return out;
}

struct Parts {
    std::string_view origin;  // scheme://authority
    std::string_view path;    // from the first '/' after the authority, up to '?' or '#'
    std::string_view query;   // with its '?', up to '#'
};

Parts split(std::string_view address) {
    Parts p;
    const std::size_t authority = address.find("://") + 3;
    const std::size_t pathStart = std::min(address.find_first_of("/?#", authority), address.size());
    p.origin = address.substr(0, pathStart);
    const std::size_t queryStart = std::min(address.find_first_of("?#", pathStart), address.size());
    p.path = address.substr(pathStart, queryStart - pathStart);
    const std::size_t fragStart = std::min(address.find('#', queryStart), address.size());
    p.query = address.substr(queryStart, fragStart - queryStart);
    return p;
}

} // namespace

bool isWebAddress(std::string_view address) {
    if (!(startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://")) ||
        std::any_of(address.begin(), address.end(), isControl))
        return false;
    // The host: the authority without its user part and port.
    std::string_view host = split(address).origin.substr(address.find("://") + 3);
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.starts_with("[")) {
        const std::size_t close = host.find(']');
        // In "[]" the bracket closes at 1, so an empty bracketed host is refused.
        return close != std::string_view::npos && close > 1;
    }
    return !host.substr(0, host.find(':')).empty();
}

std::optional<std::string> resolveLink(std::string_view base, std::string_view href) {
    if (!isWebAddress(base)) return std::nullopt;
    // As browsers do: surrounding blanks go, and tabs and line breaks inside are dropped.
    std::string h;
    for (char c : href)
        if (c != '\t' && c != '\n' && c != '\r') h += c;
    const auto blank = [](char c) { return c == ' ' || c == '\f' || isControl(c); };
    while (!h.empty() && blank(h.front())) h.erase(h.begin());
    while (!h.empty() && blank(h.back())) h.pop_back();
    if (std::any_of(h.begin(), h.end(), isControl)) return std::nullopt;

    std::string out;
    const Parts b = split(base);
    if (schemeEnd(h)) {
        // An absolute link is kept as written, dot segments included; other schemes are turned
        // away by the last check.
        out = h;
    } else if (h.starts_with("//")) {
        out = std::string(base.substr(0, base.find(':') + 1)) + h;
    } else if (h.starts_with("/")) {
        // Dot segments are removed from the path alone, so a "/../" inside a query stays.
        const std::size_t tail = std::min(h.find_first_of("?#"), h.size());
        out = std::string(b.origin) + removeDotSegments(h.substr(0, tail)) + h.substr(tail);
    } else if (h.empty() || h.starts_with("#")) {
        // The page's own query is kept and only its fragment is replaced.
        out = std::string(base.substr(0, std::min(base.find('#'), base.size()))) + h;
    } else if (h.starts_with("?")) {
        out = std::string(b.origin) + std::string(b.path.empty() ? "/" : b.path) + h;
    } else {
        // Relative to the folder of the page.
        const std::size_t lastSlash = b.path.rfind('/');
        const std::string dir =
            lastSlash == std::string_view::npos ? "/" : std::string(b.path.substr(0, lastSlash + 1));
        const std::size_t tail = std::min(h.find_first_of("?#"), h.size());
        const std::string merged = dir + h.substr(0, tail);
        out = std::string(b.origin) + removeDotSegments(merged) + h.substr(tail);
    }
    // Also catches results without a host, such as the link "//".
    if (!isWebAddress(out)) return std::nullopt;
    return out;
}

std::string linkBase(std::string_view page, const std::optional<std::string>& baseHref) {
    if (baseHref)
        if (auto base = resolveLink(page, *baseHref)) return *base;
    return std::string(page);
}

} // namespace qv
