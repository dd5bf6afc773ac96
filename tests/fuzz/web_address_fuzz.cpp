// A page address or base and a link (the input split at its first line break): what resolves is
// always a web address, and resolving it again against anything gives it back (blanks at its ends
// aside, which a link read from a page loses).

#include "platform/desktop/web_address.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view base = input.substr(0, cut);
    const std::string_view href = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    if (const auto link = qv::resolveLink(base, href)) require(qv::isWebAddress(*link));
    // Against a page address as the network gives it, or a base made from one.
    const std::string page = "http://page.test/a/b.html?q#f";
    const std::string based = qv::linkBase(page, std::string(base));
    require(qv::isWebAddress(based));
    for (const std::string& from : {page, based}) {
        const auto link = qv::resolveLink(from, href);
        if (!link) continue;
        require(qv::isWebAddress(*link));
        // An absolute link stands as it is, wherever it is found.
        if (!link->starts_with(' ') && !link->ends_with(' '))
            require(qv::resolveLink("http://elsewhere.test/", *link) == link);
    }
    return 0;
}
