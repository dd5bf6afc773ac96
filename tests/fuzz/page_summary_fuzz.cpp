// Any page, with or without a declared charset, gives a summary whose title is clean text within
// its cap and whose link resolves to a web address or to nothing.

#include "platform/desktop/character_references.h"
#include "platform/desktop/page_summary.h"
#include "platform/desktop/web_address.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

// Valid UTF-8 without control characters, at most `cap` characters, no blank at either end.
bool isCleanText(std::string_view s, std::size_t cap) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7f) return false;
        const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return chars <= cap && (s.empty() || (s.front() != ' ' && s.back() != ' '));
}

void check(std::string_view page, std::string_view contentType) {
    const qv::PageSummary summary = qv::summarizePage(page, contentType);
    require(isCleanText(summary.title, qv::kTitleCap));
    const std::string base = qv::linkBase("http://page.test/dir/page.html", summary.baseHref);
    require(qv::isWebAddress(base));
    if (summary.firstHref) {
        const auto link = qv::resolveLink(base, *summary.firstHref);
        require(!link || qv::isWebAddress(*link));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    check(page, "");
    check(page, "text/html; charset=windows-1252");
    // No reference is shorter than what it stands for ("&#0" and U+FFFD are both three bytes).
    for (auto where : {qv::html::ReferencesIn::Text, qv::html::ReferencesIn::Attribute})
        require(qv::html::decodeReferences(page, where).size() <= size);
    return 0;
}
