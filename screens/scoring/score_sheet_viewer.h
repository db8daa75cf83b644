#pragma once

#include "screens/scoring/report_viewer.h"

namespace tallyvane {

// Shows the score sheet of one team or of both.
class ScoreSheetViewer : public tallyvane::ReportViewer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int side READ side NOTIFY changed)

public:
    ScoreSheetViewer(ScoringState& state, const Services& services)
        : ReportViewer(state, services, {"Tallyvane ScoreSheet", "scoresheet", "image/svg+xml"}) {}

    // The number of a Side.
    int side() const { return static_cast<int>(side_); }

    // When that side's sheet cannot be written, the one on show stays.
    Q_INVOKABLE void chooseSide(int side);

private:
    Result<> WriteFiles() override;
    std::string ShownFile() const override;
    std::vector<std::string> AllFiles() const override;

    Side side_ = Side::BOTH;
};

}  // namespace tallyvane
