/*
 * Sets up the game for one visit, saves it on system events and spreads changes to the parts. The
 * state receives a callback to Refresh, through which scoring code can have the whole screen
 * brought up to date.
 */
#include "screens/scoring/scoring_scene.h"

#include <utility>

#include "core/settings.h"
#include "scoring/input/saving.h"
#include "screens/scene_parameters.h"

namespace tallyvane {

ScoringScene::ScoringScene(const Services& services)
    : Scene(services),
      state_({services.settings.gLeagueOptions, services.documents, services.clock, services.textMetrics,
              services.alerts, services.device, services.twitter, [this] { Refresh(); }},
             services.parameters.gameFileName) {}

void ScoringScene::Show() {
    SceneParameters& given = services_.parameters;
    // Moved out of the shared parameters, so a later visit does not find the same game again.
    std::optional<GameRecord> saved = std::exchange(given.game, std::nullopt);
    // A new game wins over a saved one, which has already been taken out above.
    if (given.newGame) saved.reset();
    SetupGame(state_, {std::move(saved), given.HomeFileName, given.VisitorFileName, given.GameInfo});
}

void ScoringScene::onSystemEvent(SystemEvent event) {
    // Runs on every system event, not only on exit.
    AutoSave(state_);
    if (event == SystemEvent::Exit) overlays_.CloseReports();  // which deletes their files
}

void ScoringScene::Refresh() {
    field_.Refresh();
    history_.Refresh();
    scoreBoard_.Refresh();
    prompt_.Refresh();
    roster_.Refresh();
    menu_.Refresh();
    overlays_.Refresh();
}

}  // namespace tallyvane
