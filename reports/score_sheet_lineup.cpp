#include "reports/score_sheet_lineup.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/baseball.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

struct FieldingPosition {
    POSITION position;
    bool topHalf;  // the half in which he took it
};

// The first position that the batter holds from that inning on; his own if he never takes the field.
FieldingPosition FindFieldingPosition(const GameRecord& game, int firstInning, Side side,
                                      const LineupEntry& batter) {
    for (int inning = firstInning; inning <= Count(game.Innings); ++inning) {
        for (const LineupEntry& fielder : FieldingHalf(Nth(game.Innings, inning), side).Fielders) {
            if (fielder.Active && PlayersEqual(fielder, batter)) {
                return {fielder.Position, fielder.TopHalf.value_or(false)};
            }
        }
    }
    return {batter.Position, true};
}

bool IsPinchRunner(const LineupEntry& batter, const HalfInningRecord& half) {
    return batter.Position == POSITION::PinchRunner ||
           std::ranges::any_of(half.AtBats, [&](const AtBatRecord& atBat) {
               return PlayersEqual(atBat.Runner, batter) && atBat.Runner->Position == POSITION::PinchRunner;
           });
}

// Lists a starter whose batting entry names another position than he began at; true if he is one.
bool AddStartingPositions(SlotList& rows, const LineupEntry& batter, const HalfInningRecord& fielding) {
    std::ranges::copy_if(fielding.Fielders, std::back_inserter(rows), [&](const LineupEntry& fielder) {
        return fielder.InningStarted == 1 && PlayersEqual(fielder, batter) &&
               !IsOneOf(batter.Position, POSITION::Bench, fielder.Position);
    });
    return !rows.empty();
}

// A pinch runner's row is followed by the positions that he went on to play.
void AddBatter(SlotList& rows, LineupEntry batter, const GameRecord& game, int inning, Side side) {
    const InningRecord& record = Nth(game.Innings, inning);
    const FieldingPosition fielding = FindFieldingPosition(game, inning, side, batter);
    const bool pinchRunner = IsPinchRunner(batter, BattingHalf(record, side));
    batter.TopHalf = fielding.topHalf;
    if (batter.Position == POSITION::Bench) batter.Position = fielding.position;
    if (pinchRunner) batter.Position = POSITION::PinchRunner;
    rows.push_back(batter);

    if (!pinchRunner) return;
    std::ranges::copy_if(FieldingHalf(record, side).Fielders, std::back_inserter(rows),
                         [&](const LineupEntry& fielder) { return PlayersEqual(fielder, batter); });
}

}  // namespace

std::vector<SlotList> SlotLists(const GameRecord& game, Side side) {
    std::map<int, SlotList> bySlot;
    // From the first moved starter on, a row is dated by the inning in which it first appears.
    bool starterMoved = false;
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        const InningRecord& record = Nth(game.Innings, inning);
        for (const LineupEntry& entry : BattingHalf(record, side).Batters) {
            SlotList& rows = bySlot[entry.BattingOrder.value_or(0)];
            if (BatterInList(rows, entry)) continue;
            if (rows.empty() && AddStartingPositions(rows, entry, FieldingHalf(record, side))) {
                starterMoved = true;
            }
            LineupEntry batter = entry;
            if (starterMoved) batter.InningStarted = inning;
            AddBatter(rows, std::move(batter), game, inning, side);
        }
    }

    std::vector<SlotList> slots;
    for (int slot = 1; bySlot.contains(slot); ++slot) slots.push_back(std::move(bySlot[slot]));
    return slots;
}

std::vector<LineupEntry> FieldersWhoDidNotBat(const GameRecord& game, Side side) {
    const InningRecord& last = game.Innings.back();
    const std::vector<LineupEntry>& batters = BattingHalf(last, side).Batters;
    std::vector<LineupEntry> fielders = FieldingHalf(last, side).Fielders;
    std::erase_if(fielders, [&](const LineupEntry& fielder) {
        return std::ranges::find(batters, fielder.Name, &LineupEntry::Name) != batters.end();
    });
    return fielders;
}

}  // namespace tallyvane
