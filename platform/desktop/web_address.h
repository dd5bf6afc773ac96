#pragma once
// Addresses the app hands to the network or the system browser: only http and https ever leave it.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// "http://..." or "https://..." (the scheme in any case) with a host, and no control characters.
bool isWebAddress(std::string_view address);

// A link found on the page at `base`, made absolute: an http or https address, or nothing for any
// other scheme (javascript:, file:, mailto:, ...) or a base that is not a web address.
std::optional<std::string> resolveLink(std::string_view base, std::string_view href);

// The address the links of the page at `page` resolve against: its <base href> made absolute, or the
// page itself when it has none or the base is not a web address.
std::string linkBase(std::string_view page, const std::optional<std::string>& baseHref);

} // namespace qv
