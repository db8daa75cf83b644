#include "scoring/book/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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

// The one who left with two strikes held, at some time of the game, the batting slot that his substitute bats
// in. Changes made after going back to an earlier at-bat reach at-bats of later halves whose lineups need not
// hold him in that slot.
bool TookOverTheTurn(const GameRecord& game, bool topHalf, const AtBatRecord& atBat) {
    if (!atBat.Batter || atBat.ReplacedBatter->BattingOrder != atBat.Batter->BattingOrder) return false;
    const auto heldTheSlot = [&](const LineupEntry& entry) {
        return entry.BattingOrder == atBat.Batter->BattingOrder && PlayersEqual(entry, *atBat.ReplacedBatter);
    };
    return std::ranges::any_of(game.Innings, [&](const InningRecord& inning) {
        return std::ranges::any_of(HalfOf(inning, topHalf).Batters, heldTheSlot);
    });
}

int StretchEnd(const AtBatRecord& atBat, int slot) {
    return Nth(atBat.Pitchers, slot).HighestEvent.value_or(0);
}

// Each pitcher's stretch of the log begins where the one before him ended. The last one's 0 runs to the end.
bool StretchesFollowEachOther(const AtBatRecord& atBat) {
    const int filled = FilledSlots(atBat);
    for (int slot = 2; slot <= filled; ++slot) {
        const bool runsToEnd = slot == filled && StretchEnd(atBat, slot) == 0;
        if (!runsToEnd && StretchEnd(atBat, slot) < StretchEnd(atBat, slot - 1)) return false;
    }
    return true;
}

bool HasGapInPitchers(const AtBatRecord& atBat) {
    return std::any_of(atBat.Pitchers.begin() + FilledSlots(atBat), atBat.Pitchers.end(),
                       [](const PitcherSlot& slot) { return slot.Pitcher.has_value(); });
}

// Any of the fielding team's lineups, in any inning: a half that was deleted may have taken an entry with it,
// and a fielder chosen anew while the fielders are being set takes the place of the one before.
bool IsInFieldingTeamsLineups(const GameRecord& game, bool topHalf, const PlayerId& player) {
    const auto isHim = [&](const LineupEntry& entry) { return PlayersEqual(entry, player); };
    return std::ranges::any_of(game.Innings, [&](const InningRecord& inning) {
        return std::ranges::any_of(HalfOf(inning, topHalf).Fielders, isHim) ||
               std::ranges::any_of(HalfOf(inning, !topHalf).Batters, isHim);
    });
}

// Nobody pitches as the placeholder once a pitcher has been named for that at-bat.
bool IsNamedPitcher(const HalfInGame& inGame, int index) {
    return FielderPresent(GetFielderCount(inGame, index, POSITION::Pitcher));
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
    if (!atBat.Pitchers.front().Pitcher) return "there is no pitcher";
    if (HasGapInPitchers(atBat)) return "the pitcher slots have a gap";
    for (const PitcherSlot& slot : atBat.Pitchers) {
        if (slot.HighestEvent > atBat.ActionCount) return "a pitcher's stretch ends beyond the log";
    }
    if (!StretchesFollowEachOther(atBat)) return "the pitchers' stretches overlap";
    return {};
}

// Who is named in the at-bat against the lineups of its half.
std::string_view FaultOfPlayers(const GameRecord& game, const AtBatRecord& atBat, int index,
                                const HalfInGame& inGame) {
    const HalfInningRecord& half = inGame.record;
    if (!atBat.Batter && index < Count(half.AtBats))
        return "an at-bat in the middle of the half has no batter";
    if (atBat.ReplacedBatter && !TookOverTheTurn(game, inGame.topHalf, atBat))
        return "a batter left with two strikes for nobody";
    for (int slot = 1; slot <= FilledSlots(atBat); ++slot) {
        const FielderRef& pitcher = *Nth(atBat.Pitchers, slot).Pitcher;
        if (FielderPresent(pitcher) && !IsInFieldingTeamsLineups(game, inGame.topHalf, pitcher))
            return "a pitcher is in no lineup";
        if (!FielderPresent(pitcher) && IsNamedPitcher(inGame, index)) {
            return "the placeholder pitches while a pitcher is named";
        }
    }
    const FielderRef& charged = atBat.ResponsiblePitcher;
    if (FielderPresent(charged) && !IsInFieldingTeamsLineups(game, inGame.topHalf, charged))
        return "the pitcher charged with the batter is in no lineup";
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

Result<> CheckHalf(const GameRecord& game, const HalfInGame& inGame, const LeagueOptions& rules) {
    const HalfInningRecord& half = inGame.record;
    if (const auto fault = FaultOfLineups(half); !fault.empty()) return Failure{std::string(fault)};
    for (int index = 1; index <= Count(half.AtBats); ++index) {
        const AtBatRecord& atBat = Nth(half.AtBats, index);
        std::string_view fault = FaultOfAtBat(atBat, rules);
        if (fault.empty()) fault = FaultOfPlayers(game, atBat, index, inGame);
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

HalfInGame HalfOnShow(const GameRecord& game) {
    return {getCurrentHalfInning(game), game.DisplayInningIndex, game.TopHalf};
}

// The pitchers move up into the empty slots before them, and the runners' events that name their slots
// follow them.
void CloseGapsInPitchers(GameRecord& game, AtBatRecord& atBat) {
    // By the slot from 1: where its pitcher moved to, 0 for an empty one.
    std::array<int, std::tuple_size_v<decltype(atBat.Pitchers)> + 1> movedTo{};
    int filled = 0;
    for (int slot = 1; slot <= Count(atBat.Pitchers); ++slot) {
        if (!Nth(atBat.Pitchers, slot).Pitcher) continue;
        movedTo.at(slot) = ++filled;
        Nth(atBat.Pitchers, filled) = Nth(atBat.Pitchers, slot);
    }
    for (int slot = filled + 1; slot <= Count(atBat.Pitchers); ++slot) Nth(atBat.Pitchers, slot) = {};
    ForEachPitchingSlotOf(getCurrentHalfInning(game), game.DisplayAtBatIndex, [&](std::optional<int>& slot) {
        if (*slot >= 1 && *slot < Count(movedTo) && movedTo.at(*slot) > 0) slot = movedTo.at(*slot);
    });
}

void MendPitchers(GameRecord& game, AtBatRecord& atBat) {
    CloseGapsInPitchers(game, atBat);
    const FielderRef onMound =
        RefTo(GetFielderCount(HalfOnShow(game), game.DisplayAtBatIndex, POSITION::Pitcher));
    if (!atBat.Pitchers.front().Pitcher) {
        atBat.Pitchers.front().Pitcher = onMound;
        if (atBat.ResponsiblePitcher == FielderRef{}) atBat.ResponsiblePitcher = onMound;
    }
    // The pitches that went to the placeholder belong to the pitcher who was named.
    if (FielderPresent(onMound)) {
        for (PitcherSlot& slot : atBat.Pitchers) {
            if (slot.Pitcher && !FielderPresent(*slot.Pitcher)) slot.Pitcher = onMound;
        }
        if (!FielderPresent(atBat.ResponsiblePitcher)) atBat.ResponsiblePitcher = onMound;
    }
    for (PitcherSlot& slot : atBat.Pitchers) {
        if (slot.HighestEvent > atBat.ActionCount) slot.HighestEvent = atBat.ActionCount;
    }
    // A later pitcher's stretch cannot end before an earlier one's.
    const int filled = FilledSlots(atBat);
    for (int slot = 2; slot <= filled; ++slot) {
        std::optional<int>& end = Nth(atBat.Pitchers, slot).HighestEvent;
        if (slot < filled || end.value_or(0) > 0)
            end = std::max(end.value_or(0), StretchEnd(atBat, slot - 1));
    }
}

// What a damaged file says of who left with two strikes, or of an out before another at-bat's play, where
// it cannot be so, is dropped.
void MendMarks(const GameRecord& game, AtBatRecord& atBat, int index) {
    if (atBat.ReplacedBatter && !TookOverTheTurn(game, game.TopHalf, atBat)) atBat.ReplacedBatter.reset();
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
            if (const Result<> half = CheckHalf(game, inGame, rules); !half) {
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
        MendMarks(game, atBat, game.DisplayAtBatIndex);
    });
    GameRecord takenUp = game;
    ResumeGame(takenUp);
    if (!CheckInvariants(takenUp, WidenedToFit(rules, takenUp))) return std::nullopt;
    return game;
}

}  // namespace tallyvane
