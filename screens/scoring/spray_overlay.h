/*
 * Presents a SprayChart to QML as an overlay. The optional chart is both the data and the open
 * flag: Open creates it and close destroys it. The filter actions in between go through Change,
 * which calls the chart and then has QML read the properties again.
 */
#pragma once

#include <QStringList>
#include <QVariantList>

#include "scoring/view/spray_chart.h"
#include "screens/scoring/overlay.h"

namespace tallyvane {

// The pitcher and batter filters share one list of rows.
class SprayOverlay : public tallyvane::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString teamName READ teamName NOTIFY changed)
    Q_PROPERTY(QString pitcher READ pitcher NOTIFY changed)
    Q_PROPERTY(QString batter READ batter NOTIFY changed)
    Q_PROPERTY(QStringList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)

public:
    using Overlay::Overlay;

    void Open();
    bool isOpen() const override { return chart_.has_value(); }

    QString teamName() const;
    QString pitcher() const;
    QString batter() const;
    QStringList rows() const;
    QVariantList dots() const;  // each with the members of a SprayDot

    Q_INVOKABLE void togglePitcherList() { Change(&SprayChart::onFilterButton, SprayChart::Role::Pitcher); }
    Q_INVOKABLE void toggleBatterList() { Change(&SprayChart::onFilterButton, SprayChart::Role::Batter); }
    Q_INVOKABLE void choose(int row) { Change(&SprayChart::onRowChosen, row); }
    Q_INVOKABLE void closeList() { Change(&SprayChart::CloseList); }
    Q_INVOKABLE void switchBattingTeam() { Change(&SprayChart::SwitchBattingTeam); }
    Q_INVOKABLE void close();

private:
    // Calls one method of the chart with its arguments, whose types must match the method's
    // exactly: for choose, Arguments is int. While closed, no method is called, but changed is
    // still emitted.
    template <class... Arguments>
    void Change(void (SprayChart::*change)(Arguments...), Arguments... arguments) {
        if (chart_) std::invoke(change, *chart_, arguments...);
        emit changed();
    }

    std::optional<SprayChart> chart_;
};

}  // namespace tallyvane
