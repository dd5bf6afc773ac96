#pragma once
// Character references in a page's text and attribute values, decoded as browsers do: named ones
// (the legacy Latin-1 names also without ';'), and numeric ones with or without ';', those from 128
// to 159 read as Windows-1252 and impossible ones as U+FFFD. An unknown name stays as written.

#include <string>
#include <string_view>

namespace qv::html {

enum class ReferencesIn {
    Text,
    // In an attribute value a name without ';' followed by '=' or a letter or digit stays as written,
    // so that "?a=1&copy=2" keeps its parameter.
    Attribute,
};

std::string decodeReferences(std::string_view text, ReferencesIn where);

void appendUtf8(std::string& out, char32_t codePoint);

} // namespace qv::html
