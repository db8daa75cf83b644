/*
 * Splits one line into fields by eating it from the front: each helper removes its field from the
 * view, and ParseCSVLine then expects a separator or the end of the line.
 */
#include "core/csv.h"

namespace tallyvane {
namespace {

// Both take their field off the front of the line.

std::string TakePlainField(std::string_view& line, char separator) {
    const std::string_view field = line.substr(0, line.find(separator));
    line.remove_prefix(field.size());
    return std::string(field);
}

Result<std::string> TakeQuotedField(std::string_view& line) {
    std::string field;
    while (true) {
        // The search starts at 1 to pass the quote at the front, which opens the field or is the
        // second of a doubled pair. For "a""b" the rounds add a, then a quote and b.
        const std::size_t closing = line.find('"', 1);
        if (closing == std::string_view::npos) return Failure{"a quote is not closed"};
        field += line.substr(1, closing - 1);
        line.remove_prefix(closing + 1);
        if (!line.starts_with('"')) return field;
        field += '"';
    }
}

}  // namespace

Result<std::vector<std::string>> ParseCSVLine(std::string_view line, char separator) {
    std::vector<std::string> fields;
    while (!line.empty()) {
        Result<std::string> field =
            line.starts_with('"') ? TakeQuotedField(line) : TakePlainField(line, separator);
        if (!field) return Failure{field.Reason()};
        fields.push_back(std::move(*field));
        if (line.empty()) break;
        if (!line.starts_with(separator)) return Failure{"text follows a closing quote"};
        line.remove_prefix(1);
    }
    return fields;
}

}  // namespace tallyvane
