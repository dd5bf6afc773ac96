#pragma once
// The character encoding a page declares, and turning a Windows-1252 page (which browsers also read
// for ISO-8859-1 and ASCII) into UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace qv::html {

// The charset named in a content type ("text/html; charset=latin1") or in a <meta> tag's content,
// found as browsers find it; nothing when there is none.
std::optional<std::string_view> charsetParameter(std::string_view contentType);

// Whether a charset label names Windows-1252 or one of its subsets (any case, blanks around).
bool isWindows1252Label(std::string_view label);

// The text read as Windows-1252, in UTF-8. The five bytes that code page leaves out become the code
// points of the same number, as in browsers.
std::string windows1252ToUtf8(std::string_view text);

} // namespace qv::html
