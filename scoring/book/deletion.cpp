#include "scoring/book/deletion.h"

#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"
#include "scoring/book/lineup.h"

namespace tallyvane {
namespace {

// Within an inning the list's order tells who came in last; an at-bat index would mix up the two halves.
void ReactivateLatest(std::vector<LineupEntry>& entries, auto matches) {
    LineupEntry* latest = nullptr;
    for (LineupEntry& entry : entries) {
        if (matches(entry) && (latest == nullptr || entry.InningStarted >= latest->InningStarted))
            latest = &entry;
    }
    if (latest != nullptr) latest->Active = true;
}

void ReactivateBatter(HalfInningRecord& half, int slot) {
    if (ActiveBatter(half, slot) != nullptr) return;
    ReactivateLatest(half.Batters, [&](const LineupEntry& entry) { return entry.BattingOrder == slot; });
}

void ReactivateFielder(HalfInningRecord& half, POSITION position) {
    if (ActiveFielder(half, position) != nullptr) return;
    ReactivateLatest(half.Fielders, [&](const LineupEntry& entry) { return entry.Position == position; });
}

// Removes the entries made during the bottom of the inning from one of its halves, and brings back the
// players whom they replaced.
void TakeBackBottomHalfEntries(HalfInningRecord& half, bool topHalf, int inning) {
    // Only a swap leaves out TopHalf, on batting entries; it is made while their team is in the field.
    std::erase_if(half.Batters, [&](const LineupEntry& entry) {
        return entry.InningStarted == inning && !entry.TopHalf.value_or(!topHalf);
    });
    std::erase_if(half.Fielders, [&](const LineupEntry& entry) {
        return entry.InningStarted == inning && !entry.TopHalf.value_or(topHalf);
    });
    Recount(half);
    for (const LineupEntry& entry : half.Batters) {
        if (entry.BattingOrder) ReactivateBatter(half, *entry.BattingOrder);
    }
    for (const POSITION position : kFieldPositions) ReactivateFielder(half, position);
}

// A starter counts from the first inning whenever he first comes up, so he is known by his slot being new.
void TakeBackLateStarters(HalfInningRecord& half, const HalfInningRecord& previous) {
    std::erase_if(half.Batters, [&](const LineupEntry& entry) {
        return std::ranges::count(previous.Batters, entry.BattingOrder, &LineupEntry::BattingOrder) == 0;
    });
}

// Setting a fielder overwrites the holder's entry, of which only the inning before still has a copy.
void BringBackOverwrittenFielders(HalfInningRecord& half, const HalfInningRecord& previous, int inning) {
    for (const POSITION position : kFieldPositions) {
        const LineupEntry* before = ActiveFielder(previous, position);
        LineupEntry* holder = ActiveFielder(half, position);
        if (before == nullptr || holder == nullptr) continue;
        const bool lost = std::ranges::none_of(half.Fielders, [&](const LineupEntry& entry) {
            return entry.Position == position && PlayersEqual(entry, *before) &&
                   entry.InningStarted == before->InningStarted;
        });
        if (lost && holder->InningStarted == inning && holder->TopHalf == false) *holder = *before;
    }
}

void DeleteLastBottomHalf(GameRecord& game) {
    const int number = Count(game.Innings);
    InningRecord& inning = game.Innings.back();
    inning.Bottom = {.Batters = inning.Bottom.Batters, .Fielders = inning.Bottom.Fielders};
    if (const InningRecord* previous = FindNth(game.Innings, number - 1)) {
        TakeBackLateStarters(inning.Bottom, previous->Bottom);
        BringBackOverwrittenFielders(inning.Bottom, previous->Bottom, number);
    }
    TakeBackBottomHalfEntries(inning.Top, true, number);
    TakeBackBottomHalfEntries(inning.Bottom, false, number);
}

// A designated hitter who came in during the deleted half gives way to the one before him.
void TakeBackDesignatedHitter(GameRecord& game, Side side, int inning, bool topHalf) {
    TeamRecord& team = TeamOf(game, side);
    if (!team.DH || team.DH->InningStarted != inning || (!topHalf && team.DH->TopHalf == true)) return;
    HalfInningRecord& half = BattingHalf(game.Innings.back(), side);
    const auto last = std::ranges::find(half.Batters.rbegin(), half.Batters.rend(),
                                        POSITION::DesignatedHitter, &LineupEntry::Position);
    const LineupEntry* holder =
        last == half.Batters.rend() ? nullptr : ActiveBatter(half, last->BattingOrder.value_or(0));
    if (holder == nullptr) return DropDesignatedHitter(team);
    team.DH = *holder;
    team.DH->Position = POSITION::DesignatedHitter;
}

}  // namespace

bool LastHalfIsTop(const GameRecord& game) { return game.Innings.back().Bottom.AtBats.empty(); }

void DeleteLastHalfInning(GameRecord& game) {
    const int inning = Count(game.Innings);
    const bool topHalf = LastHalfIsTop(game);
    if (topHalf && inning == 1) return;

    // A change of players is never written into earlier innings, so a whole inning takes its own with it.
    if (topHalf) {
        game.Innings.pop_back();
    } else {
        DeleteLastBottomHalf(game);
    }
    for (const Side side : {Side::HOME, Side::VISITOR}) TakeBackDesignatedHitter(game, side, inning, topHalf);

    // A lineup is closed when its first batter comes up for the second time.
    if (TimesBatted(game, 1, true) <= 1) game.LineupIsSet.top = false;
    if (TimesBatted(game, 1, false) <= 1) game.LineupIsSet.bottom = false;

    if (game.DisplayInningIndex == inning && game.TopHalf == topHalf) {
        ShowEndOfHalfInning(game, Count(game.Innings), !topHalf);
    } else {
        ShowAtBat(game, game.DisplayAtBatIndex);
    }
}

}  // namespace tallyvane
