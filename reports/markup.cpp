/*
 * Reads text as UTF-8 one character at a time and makes it fit for markup. FirstCharacter decodes
 * and measures, IsMarkupCharacter decides what may stand, and both public functions step through
 * the text with them, so they agree on where characters begin and which are replaced.
 */
#include "reports/markup.h"

#include <array>
#include <bit>

#include "core/baseball.h"

namespace tallyvane {
namespace {

constexpr bool IsMarkupCharacter(char32_t c) {
    return IsOneOf(c, U'\t', U'\n', U'\r') || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0xD800) ||
           (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c < 0x110000);
}

struct Character {
    char32_t code = 0;  // 0 for a byte that begins no character
    std::size_t bytes = 1;
};

// Needs a non-empty text. The lead byte's leading ones give the length: C3 A9 has two, so 3 and
// then 29 hex join to E9. Broken input yields code 0 and one byte, so reading resumes at the very
// next byte and a cut-off E2 82 becomes two U+FFFD.
Character FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead};
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

    char32_t code = lead & (0x7FU >> bytes);
    for (const char next : text.substr(1, bytes - 1)) {
        if ((next & 0xC0) != 0x80) return {};
        code = code << 6 | (next & 0x3F);
    }
    // Only the shortest form of a character is UTF-8.
    constexpr std::array<char32_t, 3> kLowestCode{0x80, 0x800, 0x10000};
    // C0 AF would decode to 2F hex, below the 80 that two bytes start from, and is refused.
    return code >= kLowestCode.at(bytes - 2) ? Character{code, bytes} : Character{};
}

char32_t MarkupCode(Character character) {
    return IsMarkupCharacter(character.code) ? character.code : U'\uFFFD';
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto [code, bytes] = FirstCharacter(text);
        switch (code) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += IsMarkupCharacter(code) ? text.substr(0, bytes) : "\uFFFD";
        }
        text.remove_prefix(bytes);
    }
    return escaped;
}

std::u32string MarkupCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        characters += MarkupCode(character);
        text.remove_prefix(character.bytes);
    }
    return characters;
}

}  // namespace tallyvane
