#include "scoring/book/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <tuple>

#include "core/statistics/lineup_queries.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"

namespace tallyvane {
namespace {

auto TimesLogged(const AtBatRecord& atBat, ACTIONS action) {
    return std::ranges::count(atBat.Actions, action, &ActionRecord::Action);
}

bool HasTracesOfPlay(const AtBatRecord& atBat) {
    return atBat.HitTo || !atBat.Fielders.empty() || !atBat.OnBaseFielders.empty() ||
           !atBat.BasePathErrors.empty() || !atBat.BasePathsAdvance.empty();
}

// The one who left with two strikes held the batting slot that his substitute bats in.
bool TookOverTheTurn(const AtBatRecord& atBat) {
    return atBat.Batter && atBat.ReplacedBatter->BattingOrder == atBat.Batter->BattingOrder;
}

// Only a runner's out that was made while another at-bat was on show, and still undecided, is marked as
// one before that at-bat's play.
bool IsOutBeforeAnotherPlay(const ActionRecord& action, int atBatIndex) {
    return action.Action == ACTIONS::anOut && action.AtBatIndex != atBatIndex;
}

// Each of these gives the fault, or "" for none.

std::string_view FaultOfAtBat(const AtBatRecord& atBat, const LeagueOptions& rules) {
    if (atBat.ActionCount != Count(atBat.Actions) || atBat.NumberOfFielders != Count(atBat.Fielders) ||
        atBat.NumberOfOnBaseFielders != Count(atBat.OnBaseFielders)) {
        return "a count does not match its list";
    }
    if (atBat.Strikes < 0 || atBat.Strikes >= rules.StrikesPerOut) return "the strikes are out of range";
    if (atBat.Balls < 0 || atBat.Balls >= rules.BallsPerWalk) return "the balls are out of range";
    if (atBat.RBIs < 0) return "the runs batted in are negative";
    if (IsRunnerOnBase(atBat) && (atBat.HighestSafeBase < 1 || atBat.HighestSafeBase >= kHomePlate)) {
        return "a runner stands on no base";
    }
    if (atBat.Score != (atBat.HighestSafeBase == kHomePlate)) return "a run does not match the base reached";
    if (atBat.Score && atBat.Out) return "a runner has scored and is out";
    if (TimesLogged(atBat, ACTIONS::anOnBase) != (atBat.OnBase ? 1 : 0) ||
        TimesLogged(atBat, ACTIONS::anOut) != (atBat.Out ? 1 : 0) ||
        TimesLogged(atBat, ACTIONS::anOtherError) != Count(atBat.OtherErrors)) {
        return "the log does not match the result";
    }
    if (!HasResult(atBat) && HasTracesOfPlay(atBat)) return "a play that was taken back has left traces";
    if (!atBat.Actions.empty() && !atBat.Batter) return "an event has no batter";
    if (atBat.ReplacedBatter && !TookOverTheTurn(atBat)) return "a batter left with two strikes for nobody";
    if (!atBat.Pitchers.front().Pitcher) return "there is no pitcher";
    for (const PitcherSlot& slot : atBat.Pitchers) {
        if (slot.HighestEvent > atBat.ActionCount) return "a pitcher's stretch ends beyond the log";
    }
    return {};
}

std::string_view FaultOfLineups(const HalfInningRecord& half) {
    if (half.NumberOfBatters != Count(half.Batters) || half.NumberOfFielders != Count(half.Fielders)) {
        return "a count does not match its lineup";
    }
    for (const LineupEntry& entry : half.Batters) {
        const LineupEntry* holder = ActiveBatter(half, entry.BattingOrder.value_or(0));
        if (holder == nullptr) return "a batting slot has lost its holder";
        if (entry.Active && holder != &entry) return "a batting slot has two holders";
    }
    for (const LineupEntry& entry : half.Fielders) {
        if (!IsFieldPosition(entry.Position)) continue;
        const LineupEntry* holder = ActiveFielder(half, entry.Position);
        if (holder == nullptr) return "a position has lost its holder";
        if (entry.Active && holder != &entry) return "a position has two holders";
    }
    return {};
}

// A runner's event names the pitcher slot that was current in the at-bat then on show. Where that one is
// gone, 0 names the pitcher of the at-bat before, and n the n-th pitcher who came in during it.
std::string_view FaultOfRunnersEvents(const AtBatRecord& atBat, int index, const HalfInGame& inGame) {
    const HalfInningRecord& half = inGame.record;
    for (const ActionRecord& action : atBat.Actions) {
        if (action.BeforePlay == true && !IsOutBeforeAnotherPlay(action, index)) {
            return "an event before the batter's play is no runner's out";
        }
        if (!action.PitchingSlot) continue;
        const int slot = *action.PitchingSlot;
        const AtBatRecord* onShow = FindNth(half.AtBats, action.AtBatIndex);
        const bool filled = onShow != nullptr && slot >= 1 && slot <= FilledSlots(*onShow);
        const bool gone =
            onShow == nullptr && PitcherOfDroppedAtBat(inGame, action.AtBatIndex, slot).has_value();
        if (!filled && !gone) return "an event names a pitcher slot that is not filled";
    }
    return {};
}

Result<> CheckHalf(const HalfInGame& inGame, const LeagueOptions& rules) {
    const HalfInningRecord& half = inGame.record;
    if (const auto fault = FaultOfLineups(half); !fault.empty()) return Failure{std::string(fault)};
    for (int index = 1; index <= Count(half.AtBats); ++index) {
        const AtBatRecord& atBat = Nth(half.AtBats, index);
        std::string_view fault = FaultOfAtBat(atBat, rules);
        if (fault.empty()) fault = FaultOfRunnersEvents(atBat, index, inGame);
        if (!fault.empty()) return Failure{fmt::format("at-bat {}: {}", index, fault)};
    }
    return {};
}

// Each at-bat of the game in turn, with the display on it while it is visited.
void ForEachAtBatOnShow(GameRecord& game, auto visit) {
    auto cursor = std::tie(game.DisplayInningIndex, game.TopHalf, game.DisplayAtBatIndex);
    const std::tuple<int, bool, int> kept = cursor;
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        for (const bool topHalf : {true, false}) {
            const int atBats = Count(HalfOf(Nth(game.Innings, inning), topHalf).AtBats);
            for (int atBat = 1; atBat <= atBats; ++atBat) {
                cursor = std::tuple(inning, topHalf, atBat);
                visit(getCurrentAtBat(game));
            }
        }
    }
    cursor = kept;
}

void MendPitchers(GameRecord& game, AtBatRecord& atBat) {
    if (!atBat.Pitchers.front().Pitcher) {
        const FielderRef onMound = RefTo(getCurrentFielder(game, POSITION::Pitcher));
        atBat.Pitchers.front().Pitcher = onMound;
        if (atBat.ResponsiblePitcher == FielderRef{}) atBat.ResponsiblePitcher = onMound;
    }
    for (PitcherSlot& slot : atBat.Pitchers) {
        if (slot.HighestEvent > atBat.ActionCount) slot.HighestEvent = atBat.ActionCount;
    }
}

// What a damaged file says of who left with two strikes, or of an out before another at-bat's play, where
// it cannot be so, is dropped.
void MendMarks(AtBatRecord& atBat, int index) {
    if (atBat.ReplacedBatter && !TookOverTheTurn(atBat)) atBat.ReplacedBatter.reset();
    for (ActionRecord& action : atBat.Actions) {
        if (action.BeforePlay == true && !IsOutBeforeAnotherPlay(action, index)) action.BeforePlay.reset();
    }
}

}  // namespace

Result<> CheckInvariants(const GameRecord& game, const LeagueOptions& rules) {
    if (FindNth(game.Innings, game.DisplayInningIndex) == nullptr ||
        FindNth(getCurrentHalfInning(game).AtBats, game.DisplayAtBatIndex) == nullptr) {
        return Failure{"the at-bat on show does not exist"};
    }
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        for (const bool topHalf : {true, false}) {
            const HalfInGame inGame{HalfOf(Nth(game.Innings, inning), topHalf), inning, topHalf};
            if (const Result<> half = CheckHalf(inGame, rules); !half) {
                return Failure{
                    fmt::format("{} of inning {}: {}", topHalf ? "top" : "bottom", inning, half.Reason())};
            }
        }
    }
    return {};
}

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

std::optional<GameRecord> MendedGame(GameRecord game, const LeagueOptions& rules) {
    ForEachAtBatOnShow(game, [&game](AtBatRecord& atBat) {
        MendPitchers(game, atBat);
        MendMarks(atBat, game.DisplayAtBatIndex);
    });
    GameRecord takenUp = game;
    ResumeGame(takenUp);
    if (!CheckInvariants(takenUp, WidenedToFit(rules, takenUp))) return std::nullopt;
    return game;
}

}  // namespace tallyvane
