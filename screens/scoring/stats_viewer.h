#pragma once

#include "screens/scoring/report_viewer.h"

namespace tallyvane {

// Shows the statistics report or one of the exports.
class StatsViewer : public tallyvane::ReportViewer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int format READ format NOTIFY changed)
    Q_PROPERTY(int side READ side NOTIFY changed)
    Q_PROPERTY(bool hasSides READ hasSides NOTIFY changed)
    Q_PROPERTY(QString exportPage READ exportPage NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    StatsViewer(ScoringState& state, const Services& services)
        : ReportViewer(state, services, {"Tallyvane Stats", "stats", "text/html"}) {}

    void Open() override;

    // The numbers of a StatsFormat and of a Side.
    int format() const { return static_cast<int>(format_); }
    int side() const { return static_cast<int>(side_); }
    bool hasSides() const { return format_ == StatsFormat::MAXPREPS; }
    bool busy() const { return busy_; }

    // A web view would download an export, so an export has no address: its text is set in a page.
    QUrl page() const override;
    QString exportPage() const;

    Q_INVOKABLE void chooseFormat(int format);
    Q_INVOKABLE void chooseSide(int side);
    Q_INVOKABLE void statsWebListener();  // a page has been loaded

private:
    Result<> WriteFiles() override;
    std::string ShownFile() const override;
    std::vector<std::string> AllFiles() const override;

    StatsFormat format_ = StatsFormat::VELLORAN;
    Side side_ = Side::HOME;
    bool busy_ = false;
};

}  // namespace tallyvane
