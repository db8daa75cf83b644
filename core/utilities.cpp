/*
 * Turns text into part of a file name, and looks a batter up in a lineup list; neither function
 * changes its input.
 */
#include "core/utilities.h"

#include "core/baseball.h"

namespace tallyvane {
namespace {

// Not std::isalnum, which follows the locale.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           IsOneOf(c, '-', '_', '.', '~');
}

}  // namespace

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (c == '\n') {
            encoded += "__";  // a carriage return and a line feed
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Works byte by byte, so a two-byte letter such as é becomes two underscores, and
            // different texts can give the same name.
            encoded += IsUnreserved(c) ? c : '_';
        }
    }
    return encoded;
}

bool BatterInList(const std::vector<LineupEntry>& list, const LineupEntry& player) {
    return std::ranges::any_of(list, [&](const LineupEntry& entry) {
        return PlayersIdentical(entry, player) && IsOneOf(player.Position, entry.Position, POSITION::Bench);
    });
}

}  // namespace tallyvane
