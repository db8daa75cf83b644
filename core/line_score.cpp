/*
 * Derives the line score and the pitch counts from the recorded at-bats. ComputeRHELOB counts each
 * half and stores the results there; the sums, the final score and the winning and losing sides
 * read only those stored numbers, so it must run again after an at-bat changes. GetPitcherStats
 * goes to the at-bats themselves and doesn't depend on that order.
 */
#include "core/line_score.h"

#include <algorithm>

#include "core/baseball.h"
#include "core/pitches.h"
#include "core/statistics/charges.h"

namespace tallyvane {
namespace {

// An error whose kind is missing still counts.
int ErrorsCharged(const std::vector<FielderRef>& fielders,
                  const std::vector<std::optional<ERROR_TYPE>>& kinds) {
    using enum ERROR_TYPE;
    int errors = 0;
    for (int n = 1; n <= Count(fielders); ++n) {
        // A fielder without a position is treated like one on the bench, and neither is charged.
        const bool named = Nth(fielders, n).Position.value_or(POSITION::Bench) != POSITION::Bench;
        if (named && !IsOneOf(NthOrEmpty(kinds, n), PassedBallError, NoError, PreviousErrorType)) ++errors;
    }
    return errors;
}

// Adds one pitcher's share of an at-bat. The strikeout counts only if the action that decides it
// lies within this slot's stretch, and the walk only if this slot is the one charged, so pitchers
// who share an at-bat don't both get them.
void AddStretch(PitchCountLine& line, const AtBatRecord& atBat, int slot, const LeagueOptions& rules) {
    const Stretch stretch = PitcherStretch(atBat, slot);
    const bool outOnStrikes = IsStrikeOut(atBat.OutType) || atBat.OutType == PLAYER_OUT::DroppedThird;
    if (stretch.Holds(StrikeOutAction(atBat, rules, outOnStrikes))) ++line.StrikeOuts;
    if (SlotChargedWithWalk(atBat, rules) == slot) ++line.Walks;
    for (int n = stretch.first; n <= stretch.last; ++n) {
        const ACTIONS action = Nth(atBat.Actions, n).Action;
        // The first empty action ends the count, even if the stretch goes on.
        if (action == ACTIONS::NoAction) break;
        const Pitch pitch = PitchOf(action, atBat);
        if (pitch == Pitch::Strike) ++line.Strikes;
        if (pitch == Pitch::Ball) ++line.Balls;
    }
    // Set anew from the running totals rather than added to: 2 strikes and 1 ball, then 1 more of
    // each, give 5. An action that is neither strike nor ball leaves it unchanged.
    line.PC = line.Strikes + line.Balls;
}

}  // namespace

void ComputeRHELOB(HalfInningRecord& half, const LeagueOptions& rules) {
    int runs = 0;
    int hits = 0;
    int errors = 0;
    int leftOnBase = 0;
    for (const AtBatRecord& atBat : half.AtBats) {
        if (ScoredARun(atBat)) ++runs;
        if (IsHit(atBat.OnBaseType)) ++hits;
        if (IsRunnerOnBase(atBat)) ++leftOnBase;
        errors += ErrorsCharged(atBat.BasePathErrors, atBat.ErrorType);
        if (atBat.OtherErrorType) errors += ErrorsCharged(atBat.OtherErrors, *atBat.OtherErrorType);
    }
    // With a limit of 5, 7 runs are stored as 5. Hits, errors and runners left on base are not
    // cut.
    half.Runs = rules.RunLimitPerInning > 0 ? std::min(runs, rules.RunLimitPerInning) : runs;
    half.Hits = hits;
    half.Errors = errors;
    half.LeftOnBase = leftOnBase;
}

void ComputeRHELOB(GameRecord& game, const LeagueOptions& rules) {
    for (InningRecord& inning : game.Innings) {
        ComputeRHELOB(inning.Top, rules);
        ComputeRHELOB(inning.Bottom, rules);
    }
}

int RunsOf(const GameRecord& game, Side side) {
    int runs = 0;
    for (const InningRecord& inning : game.Innings) runs += BattingHalf(inning, side).Runs;
    return runs;
}

int HitsOf(const GameRecord& game, Side side) {
    int hits = 0;
    for (const InningRecord& inning : game.Innings) hits += BattingHalf(inning, side).Hits.value_or(0);
    return hits;
}

int ErrorsOf(const GameRecord& game, Side side) {
    int errors = 0;
    // Errors are stored in the half in which they happened, when the other side was batting, hence
    // the fielding half.
    for (const InningRecord& inning : game.Innings) errors += FieldingHalf(inning, side).Errors.value_or(0);
    return errors;
}

void ComputeFinalScore(GameRecord& game) {
    game.HomeScore = RunsOf(game, Side::HOME);
    game.VisitorScore = RunsOf(game, Side::VISITOR);
}

Side WinningSide(const GameRecord& game) {
    return RunsOf(game, Side::HOME) > RunsOf(game, Side::VISITOR) ? Side::HOME : Side::VISITOR;
}

Side LosingSide(const GameRecord& game) {
    return RunsOf(game, Side::HOME) < RunsOf(game, Side::VISITOR) ? Side::HOME : Side::VISITOR;
}

PitchCountLine GetPitcherStats(const GameRecord& game, const PlayerId& pitcher, const LeagueOptions& rules) {
    PitchCountLine line;
    for (const InningRecord& inning : game.Innings) {
        for (const AtBatRecord& atBat : HalfOf(inning, game.TopHalf).AtBats) {
            // Goes on after a match, so a pitcher who holds two slots of an at-bat gets both
            // stretches.
            for (int slot = 1; slot <= Count(atBat.Pitchers); ++slot) {
                const std::optional<FielderRef>& holder = Nth(atBat.Pitchers, slot).Pitcher;
                if (holder && PlayersIdentical(*holder, pitcher)) {
                    AddStretch(line, atBat, slot, rules);
                }
            }
        }
    }
    return line;
}

}  // namespace tallyvane
