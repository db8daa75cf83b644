/*
 * Makes report file names from the game file's name: ExportBaseName cuts the extension and encodes
 * the rest, and the other functions add an ending for format and side.
 */
#include "reports/report_files.h"

#include <algorithm>

#include "core/utilities.h"

namespace tallyvane {

std::string ExportBaseName(std::string_view gameFileName) {
    // Cuts by length without comparing, so the name must end in the extension; the min keeps a
    // shorter name from being cut past its start.
    gameFileName.remove_suffix(std::min(kGameExtension.size(), gameFileName.size()));
    return url_encode(gameFileName);
}

std::string StatsFileName(std::string_view gameFileName, StatsFormat format, Side side) {
    const std::string base = ExportBaseName(gameFileName);
    if (format == StatsFormat::MAXPREPS) return base + (side == Side::VISITOR ? "_mpV.txt" : "_mpH.txt");
    return base + (format == StatsFormat::STATFAME ? "_SF.csv" : ".html");
}

std::string ScoreSheetFileName(std::string_view gameFileName, Side side) {
    const std::string base = ExportBaseName(gameFileName);
    if (side == Side::BOTH) return base + ".svg";
    return base + (side == Side::VISITOR ? "_V.svg" : "_H.svg");
}

// A new format or ending must be added here too, or clearing up will miss its file.
std::array<std::string, 4> StatsFileNames(std::string_view gameFileName) {
    using enum StatsFormat;
    return {StatsFileName(gameFileName, VELLORAN), StatsFileName(gameFileName, STATFAME),
            StatsFileName(gameFileName, MAXPREPS, Side::HOME),
            StatsFileName(gameFileName, MAXPREPS, Side::VISITOR)};
}

std::array<std::string, 3> ScoreSheetFileNames(std::string_view gameFileName) {
    return {ScoreSheetFileName(gameFileName, Side::BOTH), ScoreSheetFileName(gameFileName, Side::HOME),
            ScoreSheetFileName(gameFileName, Side::VISITOR)};
}

}  // namespace tallyvane
