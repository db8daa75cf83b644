#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/league_options.h"
#include "core/statistics/team_game_stats.h"

// A column of figures in the report or in an export, and how it is written.
namespace tallyvane {

enum class Form : std::uint8_t { Plain, ThreeDecimals, LeftOut };

// Absent where it has no meaning for a record.
using Figure = std::optional<double>;

// "n/a" for no figure.
std::string FormatFigure(Figure figure, Form form);

template <class Record>
struct Column {
    using Formula = Figure (*)(const Record&, const LeagueOptions&);

    std::string_view header;
    std::variant<int Record::*, double Record::*, Formula> source;
    Form inReport = Form::Plain;
    Form inExport = inReport;
    std::string_view exportHeader = header;

    Figure Of(const Record& record, const LeagueOptions& rules) const {
        if (const auto* count = std::get_if<int Record::*>(&source)) return record.**count;
        if (const auto* rate = std::get_if<double Record::*>(&source)) return record.**rate;
        return std::get<Formula>(source)(record, rules);
    }
};

// The formula of a column that adds counts up.
template <class Record, auto... counts>
Figure SumOf(const Record& record, const LeagueOptions& /*rules*/) {
    return ((record.*counts) + ...);
}

// The formula of a column that shows outs as innings.
template <class Record, auto outs>
Figure InningsOf(const Record& record, const LeagueOptions& rules) {
    return Rate(record.*outs, rules.OutsPerInning);
}

// One record for all positions of the fielders who match, with the sum of each count that the columns show.
template <class Columns, class Predicate>
std::optional<FielderStatsRecord> AddUpPositions(const TeamGameStats& team, const Columns& columns,
                                                 Predicate matches) {
    std::optional<FielderStatsRecord> total;
    for (const FielderStatsRecord& fielder : team.FielderStats) {
        if (!matches(fielder)) continue;
        if (!total) total.emplace();
        for (const Column<FielderStatsRecord>& column : columns) {
            const auto* count = std::get_if<int FielderStatsRecord::*>(&column.source);
            if (count) (*total).** count += fielder.**count;
        }
        total->FieldingAverage = FieldingAverageOf(*total);
    }
    return total;
}

template <class Record, class Predicate>
const Record* FindRecord(const std::vector<Record>& records, Predicate matches) {
    for (const Record& record : records) {
        if (matches(record)) return &record;
    }
    return nullptr;
}

// Both append to a line of an export, with the separator before each field.
template <class Columns>
void AppendExportHeaders(std::string& line, char separator, const Columns& columns) {
    for (const auto& column : columns) {
        if (column.inExport != Form::LeftOut) (line += separator) += column.exportHeader;
    }
}

// Without a record every field is "0".
template <class Columns, class Record>
void AppendExportFields(std::string& line, char separator, const Columns& columns, const Record* record,
                        const LeagueOptions& rules) {
    for (const Column<Record>& column : columns) {
        if (column.inExport == Form::LeftOut) continue;
        (line += separator) += record ? FormatFigure(column.Of(*record, rules), column.inExport) : "0";
    }
}

}  // namespace tallyvane
