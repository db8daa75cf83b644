/*
 * Shows one statistics output at a time, by address or as text set in a page. page() and
 * exportPage() divide the formats between them: VELLORAN has an address and no text, another
 * format the reverse. Choosing a format or a side writes no file; changed() makes QML read the
 * properties again, and ShownFile() then gives another name.
 */
#include "screens/scoring/stats_viewer.h"

#include "core/build_settings.h"
#include "reports/markup.h"
#include "reports/report_files.h"
#include "reports/show_stats.h"
#include "screens/qt_text.h"

namespace tallyvane {
namespace {

constexpr std::string_view kExportPageStart =
    R"(<!DOCTYPE html><meta charset="UTF-8"><body style="width: max-content; margin: 0; padding: 16px 20px">)"
    R"(<pre style="margin: 0; font: 16px/1.6 monospace">)";

}  // namespace

void StatsViewer::Open() {
    busy_ = services_.build.android;
    ReportViewer::Open();
}

QUrl StatsViewer::page() const {
    if (format_ != StatsFormat::VELLORAN) return {};
    QUrl report = ReportViewer::page();
    report.setFragment("boxscore");
    return report;
}

QString StatsViewer::exportPage() const {
    if (!isOpen() || format_ == StatsFormat::VELLORAN) return {};
    const auto text = services_.documents.Read(ShownFile());
    // A failed read shows its reason in place of the text, escaped alike.
    return ToQt(kExportPageStart) + ToQt(EscapeMarkup(text ? *text : text.Reason())) + "</pre>";
}

void StatsViewer::chooseFormat(int format) {
    format_ = static_cast<StatsFormat>(format);
    emit changed();
}

void StatsViewer::chooseSide(int side) {
    side_ = static_cast<Side>(side);
    emit changed();
}

void StatsViewer::statsWebListener() {
    // exchange clears the flag and gives its old value, so a page load after the first emits
    // nothing.
    if (std::exchange(busy_, false)) emit changed();
}

Result<> StatsViewer::WriteFiles() {
    return ShowStats(state_.currentGame, state_.services.rules, services_.documents, state_.gameFileName);
}

std::string StatsViewer::ShownFile() const { return StatsFileName(state_.gameFileName, format_, side_); }

std::vector<std::string> StatsViewer::AllFiles() const {
    const auto names = StatsFileNames(state_.gameFileName);
    return {names.begin(), names.end()};
}

}  // namespace tallyvane
