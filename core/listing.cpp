/*
 * Cuts a listing into its entries and tells which of them are folders.
 */
#include "core/listing.h"

#include <algorithm>

#include "core/utilities.h"

namespace tallyvane {

std::vector<std::string> ListingEntries(std::string_view listing) {
    listing = WithoutByteOrderMark(listing);
    std::vector<std::string> entries;
    for (auto start = listing.begin(); start != listing.end();) {
        const auto stop = std::find_if(start, listing.end(), IsControlCharacter);
        if (stop != start) entries.emplace_back(start, stop);
        // Skips a whole run of control characters, so a CR LF pair yields no empty entry.
        start = std::find_if_not(stop, listing.end(), IsControlCharacter);
    }
    return entries;
}

bool stringIsDir(std::string_view entry) {
    // The first ] must end the entry: "[a]b]" is no folder.
    return entry.starts_with('[') && entry.find(']') == entry.size() - 1;
}

}  // namespace tallyvane
