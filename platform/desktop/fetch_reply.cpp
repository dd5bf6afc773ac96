/*
 * Writes and parses the replies that pass between the fetch program and the app. Each parser
 * accepts only the exact form its writer produces, and the page header's lengths, not delimiters,
 * split the data, so a body may hold any bytes.
 */
#include "platform/desktop/fetch_reply.h"

#include <charconv>

namespace qv::fetch {

namespace {

constexpr std::string_view kUp = "up\n";
constexpr std::string_view kDown = "down\n";
constexpr std::string_view kNone = "none\n";
constexpr std::string_view kPageHead = "page ";

// Reads "<digits>" followed by `end` from the front of `text`, at most `limit`; no sign, no leading
// zero but for "0" itself.
std::optional<std::size_t> takeLength(std::string_view& text, char end, std::size_t limit) {
    const auto stop = text.find(end);
    // The largest 64-bit number has 20 digits, so a longer run cannot be a length.
    if (stop == std::string_view::npos || stop == 0 || stop > 20) return std::nullopt;
    const std::string_view digits = text.substr(0, stop);
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    std::size_t value = 0;
    const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must use up every digit: "12x" stops at the x and is refused, as are "-5" and a
    // value over the limit.
    if (error != std::errc() || at != digits.data() + digits.size() || value > limit) return std::nullopt;
    // Also removes the terminator, so the next call starts at the next field.
    text.remove_prefix(stop + 1);
    return value;
}

} // namespace

std::string probeReply(bool up) { return std::string(up ? kUp : kDown); }

std::string pageReply(const std::optional<Page>& page) {
    if (!page || page->address.size() > kLongestAddress || page->contentType.size() > kLongestType)
        return std::string(kNone);
    std::string out(kPageHead);
    out += std::to_string(page->address.size()) + ' ' + std::to_string(page->contentType.size()) + ' ' +
           std::to_string(page->body.size()) + '\n';
    out += page->address;
    out += page->contentType;
    out += page->body;
    return out;
}

std::size_t longestPageReply(std::size_t bodyCap) {
    // Each of the three lengths takes at most 20 digits and a separator. For a cap of 262144 this
    // gives 5 + 63 + 65536 + 1024 + 262144 = 328772.
    return kPageHead.size() + 3 * 21 + kLongestAddress + kLongestType + bodyCap;
}

std::optional<bool> readProbeReply(std::string_view text) {
    if (text == kUp) return true;
    if (text == kDown) return false;
    return std::nullopt;
}

std::optional<std::optional<Page>> readPageReply(std::string_view text, std::size_t bodyCap) {
    if (text == kNone) return std::optional<Page>();
    if (!text.starts_with(kPageHead)) return std::nullopt;
    text.remove_prefix(kPageHead.size());
    const auto addressLength = takeLength(text, ' ', kLongestAddress);
    if (!addressLength) return std::nullopt;
    const auto typeLength = takeLength(text, ' ', kLongestType);
    if (!typeLength) return std::nullopt;
    const auto bodyLength = takeLength(text, '\n', bodyCap);
    // The sizes must match exactly, which refuses both a cut reply and trailing output. "page 3 0
    // 2\nabcde" gives address "abc", an empty type and body "de".
    if (!bodyLength || text.size() != *addressLength + *typeLength + *bodyLength) return std::nullopt;
    Page page;
    page.address = text.substr(0, *addressLength);
    page.contentType = text.substr(*addressLength, *typeLength);
    page.body = text.substr(*addressLength + *typeLength);
    return std::optional<Page>(std::move(page));
}

} // namespace qv::fetch
