#pragma once

#include <QPointer>

#include "screens/scoring/scoring_scene.h"
#include "tests/driver/driven_app.h"
#include "tests/support/set_up_watch.h"

namespace tallyvane {

// Null unless the scoring screen is on show.
inline ScoringScene* ScoringSceneOf(const DrivenApp& app) {
    return qobject_cast<ScoringScene*>(app.Parts().scenes.Current());
}

// Checks the invariants of the game on the scoring screen, and that a request for the fielders or the batter
// stands as long as it should. To be called after every step.
class GameWatch {
public:
    explicit GameWatch(const DrivenApp& app) : app_(app) {}

    Result<> operator()();

private:
    const DrivenApp& app_;
    QPointer<ScoringScene> visit_;
    LeagueOptions rules_;
    SetUpWatch setUp_;
};

}  // namespace tallyvane
