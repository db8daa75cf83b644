#pragma once

#include "screens/scoring/end_game_overlay.h"
#include "screens/scoring/name_overlay.h"
#include "screens/scoring/score_sheet_viewer.h"
#include "screens/scoring/scoring_menu.h"
#include "screens/scoring/spray_overlay.h"
#include "screens/scoring/stats_viewer.h"

namespace tallyvane {

// All that can cover the scoring screen, for one visit.
class Overlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tallyvane::StatsViewer* stats READ stats CONSTANT)
    Q_PROPERTY(tallyvane::ScoreSheetViewer* scoreSheet READ scoreSheet CONSTANT)
    Q_PROPERTY(tallyvane::SprayOverlay* sprayChart READ sprayChart CONSTANT)
    Q_PROPERTY(tallyvane::EndGameOverlay* endGame READ endGame CONSTANT)
    Q_PROPERTY(tallyvane::NameOverlay* namePanel READ namePanel CONSTANT)

public:
    Overlays(ScoringState& state, const Services& services, const ScoringMenu& menu,
             std::function<void()> leaveScreen);

    StatsViewer* stats() { return &stats_; }
    ScoreSheetViewer* scoreSheet() { return &scoreSheet_; }
    SprayOverlay* sprayChart() { return &sprayChart_; }
    EndGameOverlay* endGame() { return &endGame_; }
    NameOverlay* namePanel() { return &namePanel_; }

    // To be called whenever the scoring state has changed.
    void Refresh();

    // Closes a viewer or the spray chart. The dialog and the name panel are left by their own buttons.
    void CloseReports();

private:
    StatsViewer stats_;
    ScoreSheetViewer scoreSheet_;
    SprayOverlay sprayChart_;
    EndGameOverlay endGame_;
    NameOverlay namePanel_;
};

}  // namespace tallyvane
