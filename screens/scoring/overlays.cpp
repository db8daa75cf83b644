/*
 * Builds the five overlays of one visit on the same scoring state and connects the menu's signals
 * to those it can open. The name panel has no such connection, because its openness follows from
 * the game mode.
 */
#include "screens/scoring/overlays.h"

namespace tallyvane {

Overlays::Overlays(ScoringState& state, const Services& services, const ScoringMenu& menu,
                   std::function<void()> leaveScreen)
    : stats_(state, services),
      scoreSheet_(state, services),
      sprayChart_(state),
      endGame_(state, std::move(leaveScreen)),
      namePanel_(state) {
    using enum EndGameDialog::Purpose;
    connect(&menu, &ScoringMenu::statsChosen, &stats_, &StatsViewer::Open);
    connect(&menu, &ScoringMenu::scoreSheetChosen, &scoreSheet_, &ScoreSheetViewer::Open);
    connect(&menu, &ScoringMenu::sprayChartChosen, &sprayChart_, &SprayOverlay::Open);
    // The signal carries no purpose, so a lambda supplies it. With this as the context object, the
    // connection ends when the overlays are destroyed.
    connect(&menu, &ScoringMenu::saveChosen, this, [this] { endGame_.Open(SAVE_AND_GO_ON); });
    connect(&menu, &ScoringMenu::exitChosen, this, [this] { endGame_.Open(EXIT_WHEN_DONE); });
}

void Overlays::Refresh() {
    const std::array<Overlay*, 5> overlays{&stats_, &scoreSheet_, &sprayChart_, &endGame_, &namePanel_};
    for (Overlay* overlay : overlays) emit overlay->changed();
}

void Overlays::CloseReports() {
    // The check matters because close() emits changed, and in the two viewers also removes files,
    // even when nothing is open.
    if (stats_.isOpen()) stats_.close();
    if (scoreSheet_.isOpen()) scoreSheet_.close();
    if (sprayChart_.isOpen()) sprayChart_.close();
}

}  // namespace tallyvane
