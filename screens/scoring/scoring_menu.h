#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "scoring/input/scoring_state.h"

namespace tallyvane {

// The menu button and its bar of six icons. For an icon that opens an overlay it hides the bar and signals.
class ScoringMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool fades READ fades NOTIFY fadesChanged)

public:
    explicit ScoringMenu(ScoringState& state) : state_(state) {}

    bool shown() const { return shown_; }
    bool fades() const { return fades_; }  // else the bar goes at once

    void Refresh();

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void dismiss() { SetShown(false, true); }

    Q_INVOKABLE void chooseStats();
    Q_INVOKABLE void chooseScoreSheet();
    Q_INVOKABLE void chooseSprayChart();
    Q_INVOKABLE void chooseDeleteInning();
    Q_INVOKABLE void chooseSave();
    Q_INVOKABLE void chooseExit();

signals:
    void shownChanged();
    void fadesChanged();

    void statsChosen();
    void scoreSheetChosen();
    void sprayChartChosen();
    void saveChosen();
    void exitChosen();

private:
    void SetShown(bool shown, bool fades);
    void HideAtOnce() { SetShown(false, false); }

    // False, after an alert, while no report can be made.
    bool MakeWayForReport();

    ScoringState& state_;
    bool shown_ = false;
    bool fades_ = true;
    bool awaitsAnswer_ = false;
};

}  // namespace tallyvane
