// quorvelle-fetch: one transfer, printed in the format of platform/desktop/fetch_reply.h, then it ends.
// The app starts it for each reachability probe and each banner page, so libcurl and everything it
// brings are loaded only while a transfer runs, and the memory they take is given back when it ends.
//
//   quorvelle-fetch probe <time limit, ms> <address>
//   quorvelle-fetch page <time limit, ms> <body cap, bytes> <address>
//
// It prints nothing else: a failed transfer is "down" or "none", a wrong command line is a line on
// standard error and exit status 2.

#include "platform/desktop/fetch_reply.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Easy newTransfer(const char* address, long timeoutMs) {
    Easy curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return curl;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Quorvelle");
    return curl;
}

// Any HTTP answer at all, whatever its status, means the address answers.
bool probe(const char* address, long timeoutMs) {
    Easy curl = newTransfer(address, timeoutMs);
    if (!curl) return false;
    curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

struct Body {
    std::string bytes;
    std::size_t cap = 0;
    bool overCap = false;
};

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* out) {
    auto& body = *static_cast<Body*>(out);
    const std::size_t n = size * count;
    if (body.bytes.size() + n > body.cap) {
        body.overCap = true;
        return 0; // ends the transfer
    }
    body.bytes.append(data, n);
    return n;
}

// Only a whole page is kept; a cut, failed or slow one is none.
std::optional<qv::fetch::Page> page(const char* address, long timeoutMs, std::size_t cap) {
    Easy curl = newTransfer(address, timeoutMs);
    if (!curl) return std::nullopt;
    CURL* c = curl.get();
    Body body;
    body.cap = cap;
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &keepBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(c) != CURLE_OK || body.overCap) return std::nullopt;
    const char* effective = nullptr;
    curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
    const char* contentType = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType);
    return qv::fetch::Page{effective ? effective : address, contentType ? contentType : "", std::move(body.bytes)};
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || at != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

int usage() {
    std::fputs("usage: quorvelle-fetch probe <limit ms> <address>\n"
               "       quorvelle-fetch page <limit ms> <cap bytes> <address>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string_view way = argv[1];
    const auto timeoutMs = number<long>(argv[2]);
    if (!timeoutMs) return usage();
    std::string reply;
    if (way == qv::fetch::kProbe && argc == 4) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        reply = qv::fetch::probeReply(probe(argv[3], *timeoutMs));
    } else if (way == qv::fetch::kPage && argc == 5) {
        const auto cap = number<std::size_t>(argv[3]);
        if (!cap) return usage();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        reply = qv::fetch::pageReply(page(argv[4], *timeoutMs, *cap));
    } else {
        return usage();
    }
    curl_global_cleanup();
    if (std::fwrite(reply.data(), 1, reply.size(), stdout) != reply.size() || std::fflush(stdout) != 0) return 1;
    return 0;
}
