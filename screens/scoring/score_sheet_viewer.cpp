/*
 * Writes the score sheet for the chosen side and names its files for the shared viewer code.
 */
#include "screens/scoring/score_sheet_viewer.h"

#include "core/build_settings.h"
#include "reports/report_files.h"
#include "reports/score_sheet.h"

namespace tallyvane {

void ScoreSheetViewer::chooseSide(int side) {
    // side_ has to change before Write, which reads it for both content and file name; the old
    // value allows a return after a failure.
    const Side shown = std::exchange(side_, static_cast<Side>(side));
    if (!Write()) side_ = shown;
    emit changed();
}

Result<> ScoreSheetViewer::WriteFiles() {
    return GenerateScoreSheet(state_.currentGame, side_, ShownFile(), services_.documents,
                              state_.services.rules, services_.build.makerSiteURL);
}

std::string ScoreSheetViewer::ShownFile() const { return ScoreSheetFileName(state_.gameFileName, side_); }

// Not limited to the current side, because sheets of sides chosen earlier stay on disk until
// close.
std::vector<std::string> ScoreSheetViewer::AllFiles() const {
    const auto names = ScoreSheetFileNames(state_.gameFileName);
    return {names.begin(), names.end()};
}

}  // namespace tallyvane
