/*
 * Holds one scoring visit: the state, the parts that draw it, the menu and the overlays. A touch
 * goes from a part to the state, and the state's callback leads to Refresh, which has the parts
 * derive their views again. The parts only refer to the state, so the order of the members
 * matters.
 */
#pragma once

#include "screens/scene.h"
#include "screens/scoring/field_part.h"
#include "screens/scoring/history_part.h"
#include "screens/scoring/overlays.h"
#include "screens/scoring/prompt_part.h"
#include "screens/scoring/roster_part.h"
#include "screens/scoring/score_board_part.h"
#include "screens/scoring/scoring_menu.h"

namespace tallyvane {

// The scoring screen. It holds the state of one visit, and tells its parts when that has changed.
class ScoringScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tallyvane::FieldPart* field READ field CONSTANT)
    Q_PROPERTY(tallyvane::HistoryPart* history READ history CONSTANT)
    Q_PROPERTY(tallyvane::ScoreBoardPart* scoreBoard READ scoreBoard CONSTANT)
    Q_PROPERTY(tallyvane::PromptPart* prompt READ prompt CONSTANT)
    Q_PROPERTY(tallyvane::RosterPart* roster READ roster CONSTANT)
    Q_PROPERTY(tallyvane::ScoringMenu* menu READ menu CONSTANT)
    Q_PROPERTY(tallyvane::Overlays* overlays READ overlays CONSTANT)

public:
    explicit ScoringScene(const Services& services);

    void Show() override;
    // Closes open reports only: the screen stays, and so do the end-of-game dialog and the name
    // panel.
    void ProcessBackKey() override { overlays_.CloseReports(); }
    void onSystemEvent(SystemEvent event) override;

    // These pointers lead to members, so they are valid just as long as the scene.
    FieldPart* field() { return &field_; }
    HistoryPart* history() { return &history_; }
    ScoreBoardPart* scoreBoard() { return &scoreBoard_; }
    PromptPart* prompt() { return &prompt_; }
    RosterPart* roster() { return &roster_; }
    ScoringMenu* menu() { return &menu_; }
    Overlays* overlays() { return &overlays_; }

    const ScoringState& State() const { return state_; }

private:
    void Refresh();

    // Must stay ahead of the parts, which take a reference to it. Members are destroyed in reverse
    // order, so it also outlives them.
    ScoringState state_;
    FieldPart field_{state_};
    HistoryPart history_{state_};
    ScoreBoardPart scoreBoard_{state_};
    PromptPart prompt_{state_};
    RosterPart roster_{state_};
    ScoringMenu menu_{state_};
    // Has to follow menu_, whose signals its constructor connects. The callback leaves for the
    // title screen.
    Overlays overlays_{state_, services_, menu_, [this] { GoTo(SceneName::index); }};
};

}  // namespace tallyvane
