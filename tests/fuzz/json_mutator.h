#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane {

// The text with a few of its values changed, dropped, doubled or taken from elsewhere in it. Unlike a change
// of bytes, that mostly gets past the parser. Nothing when the text is no JSON.
std::optional<std::string> MutateJson(std::string_view text, std::uint32_t seed);

}  // namespace tallyvane
