#pragma once
// What the fetch program (quorvelle-fetch, one transfer per run) prints on its standard output, and
// the app's reading of it. The format is small and strict, so that anything else the program might
// print (it crashed halfway, it is some other program, it ran on) is told from an answer:
//   probe:  "up\n" when the address gave any HTTP answer, "down\n" when not;
//   page:   "page <address length> <type length> <body length>\n" then the effective address, the
//           content type and the body, back to back; "none\n" when the page could not be read whole.
// Lengths are plain decimal. Nothing may follow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv::fetch {

// The program's two ways: its first argument, then the time limit in milliseconds; a page also
// takes the body's cap in bytes; the address comes last.
inline constexpr std::string_view kProbe = "probe";
inline constexpr std::string_view kPage = "page";

// The longest effective address and content type a page answer may carry.
inline constexpr std::size_t kLongestAddress = 64 * 1024;
inline constexpr std::size_t kLongestType = 1024;

struct Page {
    std::string address; // where the page was found, redirects followed
    std::string contentType;
    std::string body;
};

std::string probeReply(bool up);
// A page whose address or type is longer than the format carries is written as no page.
std::string pageReply(const std::optional<Page>& page);

// The most a page answer with a body of at most `bodyCap` bytes can take.
std::size_t longestPageReply(std::size_t bodyCap);

// Nothing when the text is not such an answer. A page answer whose body is over `bodyCap` is not one.
std::optional<bool> readProbeReply(std::string_view text);
// Outer nothing: not an answer; inner nothing: the answer "none".
std::optional<std::optional<Page>> readPageReply(std::string_view text, std::size_t bodyCap);

} // namespace qv::fetch
