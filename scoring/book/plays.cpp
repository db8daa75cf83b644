#include "scoring/book/plays.h"

#include <algorithm>

#include "core/statistics/lineup_queries.h"
#include "scoring/book/action_log.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"
#include "scoring/book/runners.h"

namespace tallyvane {
namespace {

constexpr int kMostRBIs = 4;

FielderRef Catcher(const GameRecord& game) { return RefTo(getCurrentFielder(game, POSITION::Catcher)); }

// Logs the strikes that the scorer did not enter one by one, and the deciding one.
void CompleteStrikes(GameRecord& game, const LeagueOptions& rules) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    while (!IsOneStrikeFromOut(atBat, rules)) {
        ++atBat.Strikes;
        saveAction(game, atBat, ACTIONS::aStrike);
    }
    saveAction(game, atBat, ACTIONS::aStrike);
}

// The catcher has caught the third strike; the scorer is not asked.
void CreditCatcher(GameRecord& game) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    atBat.Fielders = {Catcher(game)};
    atBat.Fielders.front().PutOutAssist = PUT_OUT_ASSIST::NoPutOutAssist;
    Recount(atBat);
}

void CompleteWalk(GameRecord& game, const LeagueOptions& rules) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    while (atBat.Balls < rules.BallsPerWalk) {
        ++atBat.Balls;
        saveAction(game, atBat, ACTIONS::aBall);
    }
    atBat.Balls = rules.BallsPerWalk - 1;
}

void ReachBase(GameRecord& game, BATTER_ON_BASE kind, int base) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    atBat.OnBase = true;
    atBat.OnBaseType = kind;
    atBat.HighestSafeBase = base;
    saveAction(game, atBat, ACTIONS::anOnBase);
    if (base == kHomePlate) {
        ++atBat.RBIs;
        ScoreRun(atBat);
    }
    AutoAdvanceRunners(game);
}

// The runner whom the tie-breaker rule puts on second at the start of a half is the one who bats before the
// leadoff man, and the leadoff man then comes to the plate. An order that is still open has nobody before
// its first slot.
void PlaceBatterBeforeLeadoffMan(GameRecord& game) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    if (game.DisplayAtBatIndex != 1 || !atBat.Actions.empty() || !atBat.Batter || !atBat.Batter->BattingOrder)
        return;
    const int leadoff = *atBat.Batter->BattingOrder;
    const std::optional<int>& batters = getCurrentOffensiveTeam(game).NumberOfBatters;
    const int before = leadoff > 1 ? leadoff - 1 : LineupIsClosed(game) ? batters.value_or(0) : 0;
    const LineupEntry* placed = FindBatterFromLineUp(game, before);
    if (placed == nullptr) return;
    atBat.Batter = atBat.Runner = *placed;
    // Whoever was replaced in the leadoff man's turn left it, not the placed runner's.
    atBat.ReplacedBatter.reset();
    game.SelectedBattingSlot = before;
}

PLAYER_OUT TaggedIf(bool notForced) { return notForced ? PLAYER_OUT::TaggedOut : PLAYER_OUT::ForcedOut; }

// Marks the out as it comes: the runners whom the batter's own out takes with it are put out on his play.
void PutOut(GameRecord& game, int atBatIndex, PLAYER_OUT kind) {
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    atBat.Out = true;
    atBat.OutType = kind;
    atBat.OutNumber = getCurrentHalfInningOuts(game);
    saveAction(game, atBat, ACTIONS::anOut);
}

}  // namespace

bool IsBatterUp(const AtBatRecord& atBat) { return atBat.Batter && !HasResult(atBat); }

bool IsOneStrikeFromOut(const AtBatRecord& atBat, const LeagueOptions& rules) {
    return atBat.Strikes >= rules.StrikesPerOut - 1;
}

void RecordStrike(GameRecord& game, const LeagueOptions& rules) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    if (!IsBatterUp(atBat)) return;
    if (IsOneStrikeFromOut(atBat, rules)) return RecordBatterOut(game, rules, PLAYER_OUT::StrikeOut);
    saveAction(game, atBat, ACTIONS::aStrike);
    ++atBat.Strikes;
}

void RecordBall(GameRecord& game, const LeagueOptions& rules) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    if (!IsBatterUp(atBat)) return;
    saveAction(game, atBat, ACTIONS::aBall);
    if (atBat.Balls >= rules.BallsPerWalk - 1) return ReachBase(game, BATTER_ON_BASE::BaseOnBalls, 1);
    ++atBat.Balls;
}

void RecordFoul(GameRecord& game, const LeagueOptions& rules) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    if (!IsBatterUp(atBat)) return;
    if (IsOneStrikeFromOut(atBat, rules)) return saveAction(game, atBat, ACTIONS::aFoul);
    ++atBat.Strikes;
    saveAction(game, atBat, ACTIONS::aStrike);
}

void RecordOnBase(GameRecord& game, const LeagueOptions& rules, BATTER_ON_BASE kind, int base) {
    if (IsWalk(kind)) CompleteWalk(game, rules);
    if (kind == BATTER_ON_BASE::TieBreakerRule) PlaceBatterBeforeLeadoffMan(game);
    ReachBase(game, kind, base);
    if (IsDroppedThirdStrike(kind)) {
        AtBatRecord& atBat = getCurrentAtBat(game);
        atBat.OnBaseFielders = {Catcher(game)};
        Recount(atBat);
    }
}

bool HasPlayersToPutOut(const GameRecord& game, PLAYER_OUT kind) {
    return Count(RunnersAhead(game)) + 1 >= PlayersPutOut(kind);
}

bool HasOutsLeftFor(const GameRecord& game, const LeagueOptions& rules, PLAYER_OUT kind, bool ofRunner) {
    const int outs = PlayersPutOut(kind);
    if (outs == 1) return true;
    int madeAlready = 0;
    if (ofRunner) {
        const std::vector<AtBatRecord>& atBats = getCurrentHalfInning(game).AtBats;
        for (int index = 1; index <= Count(atBats); ++index) {
            const AtBatRecord& atBat = Nth(atBats, index);
            const bool onThisPlay = index == game.DisplayAtBatIndex || PlayersPutOut(atBat.OutType) > 1;
            if (atBat.Out && onThisPlay && AtBatOfOut(atBat, index) == game.DisplayAtBatIndex) ++madeAlready;
        }
    }
    return getCurrentHalfInningOuts(game) + outs - std::min(madeAlready, outs - 1) <= rules.OutsPerInning;
}

std::vector<RunnerOut> UpdateRunnersDoublePlay(const GameRecord& game, int choice) {
    const std::vector<int> runners = RunnersAhead(game);
    const int* runner = FindNth(runners, choice);
    if (runner == nullptr) return {};
    const int base = getAtBat(game, *runner).HighestSafeBase;
    return {{*runner, TaggedIf(runners.size() == 1 ? base > 1 : runners.size() == 2 && base == 3)}};
}

std::vector<RunnerOut> UpdateRunnersTriplePlay(const GameRecord& game) {
    const std::vector<int> runners = RunnersAhead(game);
    if (runners.size() < 2) return {};
    // With the bases loaded it is the usual play around the horn, which leaves the runner from third.
    const int lead = runners[runners.size() - 2];
    const int trail = runners.back();
    return {{lead, TaggedIf(getAtBat(game, lead).HighestSafeBase > 2)},
            {trail, TaggedIf(getAtBat(game, trail).HighestSafeBase > 1)}};
}

void RecordBatterOut(GameRecord& game, const LeagueOptions& rules, PLAYER_OUT kind,
                     const std::vector<RunnerOut>& runners) {
    for (const RunnerOut& runner : runners) PutOut(game, runner.atBatIndex, runner.kind);
    if (IsOutOnLoggedStrike(kind)) CompleteStrikes(game, rules);
    if (IsStrikeOut(kind)) CreditCatcher(game);
    getCurrentAtBat(game).HighestSafeBase = 0;
    RecordOut(game, game.DisplayAtBatIndex, kind);
}

void RecordOut(GameRecord& game, int atBatIndex, PLAYER_OUT kind) {
    PutOut(game, atBatIndex, kind);
    // A runner who is put out while the batter is still up takes his charge with him, whatever the kind.
    const AtBatRecord* onShow = FindNth(getCurrentHalfInning(game).AtBats, game.DisplayAtBatIndex);
    if (atBatIndex != game.DisplayAtBatIndex && (onShow == nullptr || !HasResult(*onShow))) {
        getAtBat(game, atBatIndex).Actions.back().BeforePlay = true;
    }
}

void AddLoggedRBI(GameRecord& game) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    CycleRBIs(atBat);
    if (atBat.RBIs > 0) return saveAction(game, atBat, ACTIONS::anRBI);
    for (int number = Count(atBat.Actions); number >= 1; --number) {
        if (Nth(atBat.Actions, number).Action == ACTIONS::anRBI)
            RemoveAction(game, game.DisplayAtBatIndex, number);
    }
}

void CycleRBIs(AtBatRecord& atBat) { atBat.RBIs = atBat.RBIs < kMostRBIs ? atBat.RBIs + 1 : 0; }

}  // namespace tallyvane
