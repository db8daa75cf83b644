#pragma once

#include <string>
#include <string_view>

namespace tallyvane {

// The text as it may stand in HTML or XML, between tags or in a double-quoted attribute. What neither can
// hold, broken UTF-8 and control characters other than tabs and line breaks, becomes U+FFFD.
std::string EscapeMarkup(std::string_view text);

// The characters that EscapeMarkup writes of the text, before their escapes.
std::u32string MarkupCharacters(std::string_view text);

}  // namespace tallyvane
