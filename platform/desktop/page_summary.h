#pragma once
// What a banner shows of a fetched page: its title and its first link. Pages come from outside, so
// anything (cut, garbage, binary) must give a result, never a fault.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct PageSummary {
    // The <title> text with its character references decoded, white space collapsed, invalid UTF-8
    // dropped, at most kTitleCap characters; "" when the page has no complete title.
    std::string title;
    // The href of the first <a> that has one, character references decoded, not yet resolved.
    std::optional<std::string> firstHref;
    // The href of the first <base> that has one, character references decoded, not yet resolved.
    std::optional<std::string> baseHref;
};

inline constexpr std::size_t kTitleCap = 80;

// `contentType` is the page's Content-Type header, when it came with one: a charset it names wins
// over one the page declares.
PageSummary summarizePage(std::string_view html, std::string_view contentType = {});

} // namespace qv
