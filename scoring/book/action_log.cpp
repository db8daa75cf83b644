#include "scoring/book/action_log.h"

#include "scoring/book/counted_lists.h"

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
        case ACTIONS::aCourtesyRunner: atBat.Runner = atBat.Batter; return;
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

}  // namespace

void saveAction(const GameRecord& game, AtBatRecord& atBat, ACTIONS action) {
    atBat.Actions.push_back({action, {atBat.Strikes, atBat.Balls}, game.DisplayAtBatIndex});
    Recount(atBat);
}

void RemoveAction(AtBatRecord& atBat, int number) {
    EraseNth(atBat.Actions, number);
    Recount(atBat);

    // A HighestEvent of 0 would mean "to the end", so a pitcher who is left with nothing loses his slot.
    auto& slots = atBat.Pitchers;
    int emptied = 0;
    for (PitcherSlot& slot : slots) {
        if (slot.HighestEvent >= number && --*slot.HighestEvent == 0) ++emptied;
    }
    for (; emptied > 0 && slots[1].Pitcher; --emptied) slots = {slots[1], slots[2]};
}

std::optional<ACTIONS> undoAction(AtBatRecord& atBat) {
    if (atBat.Actions.empty()) return std::nullopt;
    const ACTIONS action = atBat.Actions.back().Action;
    const bool withPitch = EndsWithDecidingPitch(atBat);
    Reverse(atBat, action);
    if (atBat.HighestSafeBase < kHomePlate) atBat.Score = false;
    // In a file the log may not match the result, and a game with a runner on no base would not load again.
    if (IsRunnerOnBase(atBat)) atBat.HighestSafeBase = std::clamp(atBat.HighestSafeBase, 1, kHomePlate - 1);
    RemoveAction(atBat, Count(atBat.Actions));
    if (withPitch) RemoveAction(atBat, Count(atBat.Actions));
    return action;
}

}  // namespace tallyvane
