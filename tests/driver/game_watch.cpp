#include "tests/driver/game_watch.h"

#include <algorithm>

#include "scoring/book/invariants.h"

namespace tallyvane {
namespace {

// A saved game may have been scored under rules that allow longer counts than those of today.
LeagueOptions WidenedToFit(LeagueOptions rules, const GameRecord& game) {
    for (const InningRecord& inning : game.Innings) {
        for (const HalfInningRecord* half : {&inning.Top, &inning.Bottom}) {
            for (const AtBatRecord& atBat : half->AtBats) {
                rules.StrikesPerOut = std::max(rules.StrikesPerOut, atBat.Strikes + 1);
                rules.BallsPerWalk = std::max(rules.BallsPerWalk, atBat.Balls + 1);
            }
        }
    }
    return rules;
}

}  // namespace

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
