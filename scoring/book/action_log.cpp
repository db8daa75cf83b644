#include "scoring/book/action_log.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/statistics/lineup_queries.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"

namespace tallyvane {
namespace {

void CountDown(int& number) { number = std::max(number - 1, 0); }

// Keeps the first n entries, less the fillers that were only there to reach a later one.
template <class T, class IsFiller>
void KeepFirst(std::vector<T>& list, int n, IsFiller isFiller) {
    while (Count(list) > n || (!list.empty() && isFiller(list.back()))) list.pop_back();
}

// The assists that came before an error stand at the head of Fielders, one for each such play on the
// runner's way to his base. Whatever follows them belongs to a play that is being taken back.
void KeepOnlyAssistsBeforeErrors(AtBatRecord& atBat) {
    int plays = atBat.OnBaseType == BATTER_ON_BASE::AssistWithError ? 1 : 0;
    for (int base = 1; base < atBat.HighestSafeBase; ++base) {
        if (NthOrEmpty(atBat.BasePathsAdvance, base) == RUNNER_ADVANCE::AssistWithErrorRunner) ++plays;
    }
    auto end = atBat.Fielders.begin();
    while (plays-- > 0 && end != atBat.Fielders.end() && end->PutOutAssist == PUT_OUT_ASSIST::Assist) ++end;
    atBat.Fielders.erase(end, atBat.Fielders.end());
}

void UndoOnBase(AtBatRecord& atBat) {
    atBat.OnBase = false;
    atBat.OnBaseType = BATTER_ON_BASE::NotOnBase;
    atBat.HighestSafeBase = 0;
    atBat.HitTo.reset();
    atBat.RBIs = 0;
    atBat.Fielders.clear();
    atBat.OnBaseFielders.clear();
    atBat.BasePathErrors.clear();
    atBat.ErrorType.clear();
    atBat.BasePathsAdvance.clear();
}

void UndoOut(AtBatRecord& atBat) {
    atBat.Out = false;
    atBat.OutType = PLAYER_OUT::NotOut;
    KeepOnlyAssistsBeforeErrors(atBat);
    if (atBat.OnBase) {
        // The hit that put him on, and what it drove in, stand.
        atBat.HighestSafeBase = std::max(atBat.HighestSafeBase, 1);
    } else {
        atBat.HitTo.reset();
        atBat.RBIs = 0;
    }
}

void UndoAdvance(AtBatRecord& atBat) {
    // A runner who was sent back to first has advances in his log that he no longer holds.
    if (atBat.HighestSafeBase > 1) --atBat.HighestSafeBase;
    const int base = atBat.HighestSafeBase;
    KeepFirst(atBat.BasePathErrors, base, [](const FielderRef& fielder) { return !fielder.Position; });
    KeepFirst(atBat.ErrorType, base, [](auto kind) { return !kind || kind == ERROR_TYPE::NoError; });
    KeepFirst(atBat.BasePathsAdvance, std::max(base - 1, 0),
              [](auto kind) { return !kind || kind == RUNNER_ADVANCE::None; });
    KeepOnlyAssistsBeforeErrors(atBat);
}

void UndoOtherError(AtBatRecord& atBat) {
    if (atBat.OtherErrors.empty()) return;
    atBat.OtherErrors.pop_back();
    if (atBat.OtherErrorType && atBat.OtherErrorType->size() > atBat.OtherErrors.size()) {
        atBat.OtherErrorType->resize(atBat.OtherErrors.size());
    }
}

void Reverse(AtBatRecord& atBat, ACTIONS action) {
    switch (action) {
        case ACTIONS::aStrike:
            // Without this strike, a batter who has since left did not leave with two strikes.
            atBat.ReplacedBatter.reset();
            return CountDown(atBat.Strikes);
        case ACTIONS::aBall: return CountDown(atBat.Balls);
        case ACTIONS::anOnBase: return UndoOnBase(atBat);
        case ACTIONS::anOut: return UndoOut(atBat);
        case ACTIONS::anAdvance: return UndoAdvance(atBat);
        case ACTIONS::anRBI: return CountDown(atBat.RBIs);
        case ACTIONS::anOtherError: return UndoOtherError(atBat);
        default: return;
    }
}

// The deciding pitch is logged but not counted, so the log holds one more of its kind than the count. A
// foul bunt from an older file has no deciding strike of its own.
bool EndsWithDecidingPitch(const AtBatRecord& atBat) {
    const auto endsWith = [&](ACTIONS pitch, ACTIONS result, int counted) {
        return atBat.Actions.back().Action == result &&
               NthOrEmpty(atBat.Actions, Count(atBat.Actions) - 1).Action == pitch &&
               std::ranges::count(atBat.Actions, pitch, &ActionRecord::Action) > counted;
    };
    return (IsOutOnLoggedStrike(atBat.OutType) &&
            endsWith(ACTIONS::aStrike, ACTIONS::anOut, atBat.Strikes)) ||
           (IsWalk(atBat.OnBaseType) && endsWith(ACTIONS::aBall, ACTIONS::anOnBase, atBat.Balls));
}

// The runners' events that were logged while the at-bat was on show name its pitcher slots by number.
// Without the runner whom the tie-breaker rule placed, the half's first turn is the leadoff man's again. The
// turns that followed, in which nothing has happened yet, are given anew from there.
void GiveFirstTurnBack(GameRecord& game, int atBatIndex) {
    const std::vector<AtBatRecord>& atBats = getCurrentHalfInning(game).AtBats;
    const auto untouched = [](const AtBatRecord& atBat) { return atBat.Actions.empty(); };
    if (atBatIndex != 1 || atBatIndex != game.DisplayAtBatIndex || !std::ranges::all_of(atBats, untouched))
        return;
    DropEmptyAtBats(game);
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    const std::optional<LineupEntry> placed = atBat.Batter;
    atBat.Batter.reset();
    atBat.Runner.reset();
    ShowAtBat(game, 1);
    if (atBat.Batter) return;
    atBat.Batter = atBat.Runner = placed;
    ShowAtBat(game, 1);
}

// Whoever ran for the batter before the courtesy runner: one who took over his place in the order while he
// was on base, such as a pinch runner, or else the batter himself.
std::optional<LineupEntry> RunnerBeforeCourtesyRunner(const GameRecord& game, int atBatIndex) {
    const AtBatRecord& atBat = getAtBat(game, atBatIndex);
    if (!atBat.Batter) return atBat.Batter;
    const int courtesyCameAt = atBat.Actions.back().AtBatIndex;
    const LineupEntry* before = &*atBat.Batter;
    for (const LineupEntry& entry : getCurrentHalfInning(game).Batters) {
        if (entry.BattingOrder == atBat.Batter->BattingOrder &&
            entry.InningStarted == game.DisplayInningIndex && entry.AtBatIndexStarted >= atBatIndex &&
            entry.AtBatIndexStarted <= courtesyCameAt) {
            before = &entry;
        }
    }
    return *before;
}

}  // namespace

void saveAction(const GameRecord& game, AtBatRecord& atBat, ACTIONS action) {
    atBat.Actions.push_back({action, {atBat.Strikes, atBat.Balls}, game.DisplayAtBatIndex});
    // The pitcher on show may yet be relieved during his at-bat, after the runner's event.
    const AtBatRecord* onShow = FindNth(getCurrentHalfInning(game).AtBats, game.DisplayAtBatIndex);
    if (onShow != nullptr && onShow != &atBat && FilledSlots(*onShow) > 0) {
        atBat.Actions.back().PitchingSlot = FilledSlots(*onShow);
    }
    Recount(atBat);
}

void RemoveAction(GameRecord& game, int atBatIndex, int number) {
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    EraseNth(atBat.Actions, number);
    Recount(atBat);

    for (PitcherSlot& slot : atBat.Pitchers) {
        if (slot.HighestEvent >= number) --*slot.HighestEvent;
    }
    // A pitcher who is left with nothing of his own before another keeps his slot only for what the runners
    // did while he was on the mound.
    HalfInningRecord& half = getCurrentHalfInning(game);
    auto& slots = atBat.Pitchers;
    while (slots[1].Pitcher && slots[0].HighestEvent.value_or(0) == 0 &&
           !RunnersEventsName(half, atBatIndex, 1)) {
        slots = {slots[1], slots[2]};
        ForEachPitchingSlotOf(half, atBatIndex, [](std::optional<int>& slot) {
            if (*slot > 1) --*slot;
        });
    }
}

std::optional<ACTIONS> undoAction(GameRecord& game, int atBatIndex) {
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    if (atBat.Actions.empty()) return std::nullopt;
    const ACTIONS action = atBat.Actions.back().Action;
    const bool placed = action == ACTIONS::anOnBase && IsPlacedRunner(atBat);
    const bool withPitch = EndsWithDecidingPitch(atBat);
    if (action == ACTIONS::aCourtesyRunner) atBat.Runner = RunnerBeforeCourtesyRunner(game, atBatIndex);
    Reverse(atBat, action);
    if (atBat.HighestSafeBase < kHomePlate) atBat.Score = false;
    // In a file the log may not match the result, and a game with a runner on no base would not load again.
    if (IsRunnerOnBase(atBat)) atBat.HighestSafeBase = std::clamp(atBat.HighestSafeBase, 1, kHomePlate - 1);
    RemoveAction(game, atBatIndex, Count(atBat.Actions));
    if (withPitch) RemoveAction(game, atBatIndex, Count(atBat.Actions));
    if (placed) GiveFirstTurnBack(game, atBatIndex);
    if (atBatIndex == game.DisplayAtBatIndex) FaceRelieverOnMound(game);
    return action;
}

void RestoreRelievedPitchers(GameRecord& game) {
    HalfInningRecord& half = getCurrentHalfInning(game);
    const int index = Count(half.AtBats);
    std::set<int> named;
    ForEachPitchingSlotOf(half, index, [&](const std::optional<int>& slot) { named.insert(*slot); });
    std::map<int, int> slotOf;
    auto& slots = half.AtBats.back().Pitchers;
    for (const int slot : named) {
        const auto pitcher =
            PitcherOfDroppedAtBat({half, game.DisplayInningIndex, game.TopHalf}, index, slot);
        // The last slot is kept for the one on the mound now.
        if (!pitcher || Count(slotOf) + 1 == Count(slots)) continue;
        slotOf[slot] = Count(slotOf) + 1;
        Nth(slots, slotOf[slot]) = {.Pitcher = *pitcher, .HighestEvent = 0};
    }
    if (!slotOf.empty())
        Nth(slots, Count(slotOf) + 1).Pitcher = RefTo(getCurrentFielder(game, POSITION::Pitcher));
    ForEachPitchingSlotOf(half, index, [&](std::optional<int>& slot) {
        const auto restored = slotOf.find(*slot);
        slot = restored == slotOf.end() ? std::nullopt : std::optional(restored->second);
    });
}

void RemoveLastAtBat(GameRecord& game) {
    HalfInningRecord& half = getCurrentHalfInning(game);
    const AtBatRecord& gone = half.AtBats.back();
    const AtBatRecord* before = FindNth(half.AtBats, Count(half.AtBats) - 1);
    const std::vector<LineupEntry> cameIn =
        PitchersWhoCameIn({half, game.DisplayInningIndex, game.TopHalf}, Count(half.AtBats));
    // Those who were relieved during it: the one who pitched the at-bat before, or one who came in later.
    const auto relieved = [&](int slot) -> std::optional<int> {
        if (slot < 1 || slot >= FilledSlots(gone)) return std::nullopt;
        const FielderRef& pitcher = *Nth(gone.Pitchers, slot).Pitcher;
        if (before != nullptr && PlayersEqual(pitcher, getAtBatCurrentPitcher(*before))) return 0;
        const auto came = std::ranges::find_if(
            cameIn, [&](const LineupEntry& entry) { return PlayersEqual(entry, pitcher); });
        if (came == cameIn.end()) return std::nullopt;
        return static_cast<int>(came - cameIn.begin()) + 1;
    };
    ForEachPitchingSlotOf(half, Count(half.AtBats),
                          [&](std::optional<int>& slot) { slot = relieved(*slot); });
    ForEachPitchingSlotOf(half, Count(half.AtBats) + 1, [](std::optional<int>& slot) { slot.reset(); });
    half.AtBats.pop_back();
}

}  // namespace tallyvane
