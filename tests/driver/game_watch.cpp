#include "tests/driver/game_watch.h"

#include "scoring/book/invariants.h"

namespace tallyvane {

Result<> GameWatch::operator()() {
    ScoringScene* scene = ScoringSceneOf(app_);
    if (!scene) return {};
    const ScoringState& state = scene->State();
    if (visit_ != scene) {
        visit_ = scene;
        rules_ = WidenedToFit(state.services.rules, state.currentGame);
        // The game may be another one, or an older state of the same.
        setUp_ = {};
    }
    if (Result<> checked = CheckInvariants(state.currentGame, rules_); !checked) return checked;
    return setUp_(state);
}

}  // namespace tallyvane
