#pragma once

#include <optional>
#include <vector>

#include "core/game_record.h"
#include "core/league_options.h"

// Which pitcher answers for a batter and for his run, where that is not simply the one who faced him.
// Pitcher slots count from 1.
namespace tallyvane {

// The slot charged with the at-bat's walk. It is that of the deciding ball, unless its pitcher came in on a
// count that favoured the batter: then the walk goes back to the pitcher before him.
std::optional<int> SlotChargedWithWalk(const AtBatRecord& atBat, const LeagueOptions& rules);

// The pitcher charged with the batter: with a walk that went back to the pitcher before a reliever, or the
// responsible pitcher, or where the record names none, whoever pitched when the at-bat was decided. Null when
// the at-bat has no pitcher.
const FielderRef* PitcherChargedWithBatter(const AtBatRecord& atBat, const LeagueOptions& rules);

// Entry n: the pitcher charged with the run of the n-th at-bat's runner, or null. A pitcher answers for as
// many runners as he left on base, not for each of them: a runner whom the batter puts out hands his charge
// on to the runner behind him, while one who is caught stealing or picked off takes it with him. A runner
// placed on base is charged to the first who pitches after he was placed.
std::vector<const FielderRef*> PitchersChargedWithRuns(const HalfInningRecord& half,
                                                       const LeagueOptions& rules);

// Whether the run of the n-th at-bat's runner is earned for the pitcher charged with it. The scorer's mark
// decides, except where a rule does: the run of a runner placed on base, or of a batter whom a muffed foul
// fly let bat on, is unearned; so is one scored after the half, rebuilt without its errors, would have ended,
// where the errors that came before a reliever took the mound do not help him. A runner whom a botched
// sacrifice moved on has earned the base that the sacrifice would have given him.
bool CountsAsEarned(const HalfInningRecord& half, int n, const LeagueOptions& rules);

}  // namespace tallyvane
