/*
 * Changes players in the book from the inning on show to the last one recorded. A man's fielding
 * entry and his batting entry lie in opposite halves of an inning, reached through FieldingHalf
 * and BattingHalf for his side. A substitution copies the outgoing entry, retires it and appends
 * the new one, then looks for that copy in the other lists and later innings. The designated
 * hitter is kept on the team record and needs steps of his own.
 */
#include "scoring/book/substitutions.h"

#include <span>

#include "scoring/book/action_log.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"
#include "scoring/book/identity.h"
#include "scoring/book/lineup.h"
#include "scoring/book/plays.h"

namespace tallyvane {
namespace {

// The inning on show and those after it.
std::span<InningRecord> InningsFromNow(GameRecord& game) {
    // The span points straight into game.Innings, so it must not be kept across anything that adds
    // an inning.
    return {&getCurrentInning(game), game.Innings.data() + game.Innings.size()};
}

// Retires the first active entry that matches, and gives back a copy of it.
std::optional<LineupEntry> Retire(std::vector<LineupEntry>& entries, auto matches) {
    // Entries already inactive are passed over, and at most one is retired per call. The flag is
    // cleared before the copy is made, so the caller gets an inactive entry.
    for (LineupEntry& entry : entries) {
        if (!entry.Active || !matches(entry)) continue;
        entry.Active = false;
        return entry;
    }
    return std::nullopt;
}

std::optional<LineupEntry> RetireFielder(HalfInningRecord& half, const PlayerId& player) {
    return Retire(half.Fielders, [&](const LineupEntry& entry) { return PlayersEqual(entry, player); });
}

void TakeOverSlot(HalfInningRecord& half, const LineupEntry& batter) {
    Retire(half.Batters, [&](const LineupEntry& entry) { return entry.BattingOrder == batter.BattingOrder; });
    AppendBatter(half, batter);
}

LineupEntry PlacedAt(POSITION position, LineupEntry entry) {
    entry.Position = position;
    return entry;
}

// A later inning began with a copy of the replaced fielder's entry. The substitute follows it there, and
// is as active as it was.
void CarryIntoLaterInning(HalfInningRecord& half, const LineupEntry& replaced, LineupEntry substitute) {
    // The count is fixed beforehand, so entries appended in the loop are not visited. Active is
    // handed over before AppendFielder, which can move the list's elements and leave the reference
    // invalid.
    const int entries = Count(half.Fielders);
    for (int n = 1; n <= entries; ++n) {
        LineupEntry& entry = Nth(half.Fielders, n);
        if (PlayersIdentical(entry, replaced) && entry.Position == substitute.Position &&
            entry.InningStarted == replaced.InningStarted &&
            entry.AtBatIndexStarted == replaced.AtBatIndexStarted) {
            substitute.Active = std::exchange(entry.Active, false);
            AppendFielder(half, substitute);
        }
    }
}

// Puts the substitute at his position in the half on show, and gives back the man he replaces.
LineupEntry TakeOverPosition(GameRecord& game, const LineupEntry& substitute) {
    // Read before anything changes: it is the answer when the position has no active holder to
    // retire, or the team no designated hitter.
    const LineupEntry shown = getCurrentFielder(game, substitute.Position);
    if (substitute.Position == POSITION::DesignatedHitter) {
        return std::exchange(getCurrentDefensiveTeam(game).DH, substitute).value_or(shown);
    }
    HalfInningRecord& half = getCurrentHalfInning(game);
    // Retiring comes before appending. In the other order a vacant position would have the
    // substitute himself as its first match, and he would be retired at once.
    const auto replaced = Retire(
        half.Fielders, [&](const LineupEntry& entry) { return entry.Position == substitute.Position; });
    AppendFielder(half, substitute);
    return replaced.value_or(shown);
}

// One who ran for the designated hitter bats on as a pinch runner, so his entry does not tell that he has
// the job.
void FollowDesignatedHitter(TeamRecord& team, const PlayerId& old, const LineupEntry& entry) {
    if (PlayersEqual(team.DH, old)) team.DH = PlacedAt(POSITION::DesignatedHitter, entry);
}

LineupEntry RunnerOf(const GameRecord& game, int runner) {
    return getAtBat(game, runner).Runner.value_or(LineupEntry{});
}

LineupEntry NewRunnerEntry(const GameRecord& game, int runner, const PlayerRecord& player) {
    // The slot is that of the runner he replaces, not of the batter at the plate: for a runner who
    // bats third while slot 5 is selected it is 3.
    return NewBattingEntry(game, player,
                           RunnerOf(game, runner).BattingOrder.value_or(game.SelectedBattingSlot));
}

// The position changes between passes. In the inning on show he goes in as a pinch runner; entries
// written for later innings have the position of the man he ran for, unless that was the bench.
void PutPinchRunnerInLineups(GameRecord& game, LineupEntry entry, POSITION oldPosition) {
    for (InningRecord& inning : InningsFromNow(game)) {
        TakeOverSlot(HalfOf(inning, game.TopHalf), entry);
        if (entry.Position == POSITION::DesignatedHitter) break;
        if (oldPosition != POSITION::Bench) entry.Position = oldPosition;
    }
}

// When the old player is still active in the field, the runner takes the position of that entry.
// When he is not and another man holds his position, the runner goes to the bench, so a shortstop
// already replaced does not leave the half with two.
void PutPinchRunnerInField(HalfInningRecord& half, const LineupEntry& entry, const LineupEntry& old) {
    POSITION position = old.Position;
    if (const auto retired = RetireFielder(half, old)) {
        position = retired->Position;
    } else if (IsFieldPosition(position) && ActiveFielder(half, position) != nullptr) {
        position = POSITION::Bench;
    }
    AppendFielder(half, PlacedAt(position, entry));
}

// The entry with which that player now holds that position, or null.
auto* getFielderFrom(MaybeConst<HalfInningRecord> auto& half, const LineupEntry& fielder) {
    auto* holder = ActiveFielder(half, fielder.Position);
    return holder && PlayersEqual(*holder, fielder) ? holder : nullptr;
}

LineupEntry MovedTo(const GameRecord& game, const LineupEntry& player, POSITION position) {
    return NewEntry(game, {{player.Name, player.UniformNumber}, position, player.Bats, player.Throws},
                    position);
}

// a and b are the new fielding entries of the two players.
void SwapInLineup(HalfInningRecord& half, const LineupEntry& a, const LineupEntry& b, bool withBattingOrder) {
    // Fixed before the loop, because the entries appended below belong to the same two players and
    // would match again.
    const int entries = Count(half.Batters);
    for (int n = 1; n <= entries; ++n) {
        LineupEntry& old = Nth(half.Batters, n);
        const bool isA = PlayersEqual(old, a);
        if (!old.Active || (!isA && !PlayersEqual(old, b))) continue;
        old.Active = false;
        // Without the batting order each player keeps his slot and gets only his new position.
        // With it the slots change hands: if a bats third and b seventh, b goes into slot 3 and a
        // into slot 7.
        LineupEntry next = isA != withBattingOrder ? a : b;
        next.BattingOrder = old.BattingOrder;
        next.TopHalf.reset();
        AppendBatter(half, next);
    }
}

}  // namespace

// TakeOverPosition settles the fielders of the half on show, so the loop over fielding entries
// starts one inning later, while the batting loop includes the inning on show.
void SubstituteFielder(GameRecord& game, POSITION position, const PlayerRecord& player) {
    const Side side = SideInField(game.TopHalf);
    const LineupEntry substitute = NewEntry(game, player, position);
    const LineupEntry replaced = TakeOverPosition(game, substitute);
    if (position == POSITION::Pitcher) UpdateCurrentAtBatPitcher(game, substitute);

    for (InningRecord& inning : InningsFromNow(game)) {
        RetireEntryWithoutPosition(FieldingHalf(inning, side), substitute);
        HalfInningRecord& half = BattingHalf(inning, side);
        const auto old =
            Retire(half.Batters, [&](const LineupEntry& entry) { return PlayersIdentical(entry, replaced); });
        if (!old) continue;
        LineupEntry batter = substitute;
        batter.BattingOrder = old->BattingOrder;
        AppendBatter(half, batter);
    }
    for (InningRecord& inning : InningsFromNow(game).subspan(1)) {
        CarryIntoLaterInning(FieldingHalf(inning, side), replaced, substitute);
    }
    // The last argument is the index of the at-bat on show when that has its result, otherwise one
    // more: for index 7 it is 7 with a result and 8 without.
    ReplaceFielder(game, replaced, substitute,
                   game.DisplayAtBatIndex + (HasResult(getCurrentAtBat(game)) ? 0 : 1));
}

void SubstituteCurrentBatter(GameRecord& game, const LeagueOptions& rules, const PlayerRecord& player,
                             BatterChange change, BatterEnters enters) {
    const Side side = SideAtBat(game.TopHalf);
    const LineupEntry old = getCurrentAtBat(game).Batter.value_or(LineupEntry{});
    const bool waits = enters == BatterEnters::NextAtBat;
    LineupEntry entry = NewBattingEntry(game, player, game.SelectedBattingSlot);
    if (waits) ++entry.AtBatIndexStarted;
    if (old.Position == POSITION::DesignatedHitter) {
        entry.Position = POSITION::DesignatedHitter;
        SetDesignatedHitter(TeamOf(game, side), entry);
    }
    FollowDesignatedHitter(TeamOf(game, side), old, entry);

    // A pinch hitter or designated hitter changes only the batting list of the half on show. A
    // full substitute goes on through the later innings, and into the field wherever the old
    // batter was still active there.
    if (change == BatterChange::PinchHitter || entry.Position == POSITION::DesignatedHitter) {
        TakeOverSlot(getCurrentHalfInning(game), entry);
    } else {
        for (InningRecord& inning : InningsFromNow(game)) {
            TakeOverSlot(BattingHalf(inning, side), entry);
            HalfInningRecord& field = FieldingHalf(inning, side);
            if (const auto retired = RetireFielder(field, old))
                AppendFielder(field, PlacedAt(retired->Position, entry));
        }
    }
    if (change == BatterChange::Substitute) ReplaceBatter(game, old, entry, entry.AtBatIndexStarted);
    if (waits) return;
    AtBatRecord& atBat = getCurrentAtBat(game);
    // After a second change the first of them is still the one who left with two strikes.
    if (IsBatterUp(atBat) && IsOneStrikeFromOut(atBat, rules) && !atBat.ReplacedBatter) {
        atBat.ReplacedBatter = old;
    }
    SendToPlate(game, entry);
}

void SubstituteCurrentRunner(GameRecord& game, int runner, const PlayerRecord& player) {
    const Side side = SideAtBat(game.TopHalf);
    // Both entries are built before the at-bat's runner is overwritten, since RunnerOf reads that
    // same field.
    const LineupEntry old = RunnerOf(game, runner);
    const LineupEntry entry = PlacedAt(POSITION::PinchRunner, NewRunnerEntry(game, runner, player));
    getAtBat(game, runner).Runner = entry;
    PutPinchRunnerInLineups(game, entry, old.Position);
    if (old.Position == POSITION::DesignatedHitter) {
        SetDesignatedHitter(TeamOf(game, side), PlacedAt(old.Position, entry));
        return;
    }
    FollowDesignatedHitter(TeamOf(game, side), old, entry);
    for (InningRecord& inning : InningsFromNow(game))
        PutPinchRunnerInField(FieldingHalf(inning, side), entry, old);
}

void SendCourtesyRunner(GameRecord& game, int runner, const PlayerRecord& player) {
    AtBatRecord& atBat = getAtBat(game, runner);
    atBat.Runner = NewRunnerEntry(game, runner, player);
    saveAction(game, atBat, ACTIONS::aCourtesyRunner);
}

bool CanSwapFielders(const GameRecord& game, POSITION first, POSITION second) {
    const HalfInningRecord& half = getCurrentHalfInning(game);
    return getFielderFrom(half, getCurrentFielder(game, first)) != nullptr &&
           getFielderFrom(half, getCurrentFielder(game, second)) != nullptr;
}

// Needs two positions that CanSwapFielders accepts. Otherwise the loop ends in the inning on show
// with nothing swapped, while the pitcher update and ReplaceSwapFielders still go ahead.
void SwapFielders(GameRecord& game, POSITION first, POSITION second, bool withBattingOrder) {
    const Side side = SideInField(game.TopHalf);
    const LineupEntry a = getCurrentFielder(game, first);
    const LineupEntry b = getCurrentFielder(game, second);
    const LineupEntry movedA = MovedTo(game, a, second);
    const LineupEntry movedB = MovedTo(game, b, first);

    // The swap holds until an inning in which one of the two has gone from his position.
    int lastInning = game.DisplayInningIndex - 1;
    for (InningRecord& inning : InningsFromNow(game)) {
        HalfInningRecord& field = FieldingHalf(inning, side);
        LineupEntry* const oldA = getFielderFrom(field, a);
        LineupEntry* const oldB = getFielderFrom(field, b);
        if (oldA == nullptr || oldB == nullptr) break;
        oldA->Active = oldB->Active = false;
        AppendFielder(field, movedA);
        AppendFielder(field, movedB);
        SwapInLineup(BattingHalf(inning, side), movedA, movedB, withBattingOrder);
        // Counts the innings done: with index 4 on show and the swap made in innings 4 and 5, the
        // value ends at 5.
        ++lastInning;
    }
    if (IsOneOf(POSITION::Pitcher, first, second)) {
        UpdateCurrentAtBatPitcher(game, first == POSITION::Pitcher ? movedB : movedA);
    }
    ReplaceSwapFielders(game, a, b, withBattingOrder, lastInning);
}

}  // namespace tallyvane
