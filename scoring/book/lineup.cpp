/*
 * Fills the field and the batting order of a game record, and keeps rosters, half-innings and the
 * at-bat on show in step with each other. SetFielder puts a player into the half on show and then
 * into the other halves in which his team fields; AutoFillFielders goes through it for each empty
 * position. AddBatter builds an entry, appends it to the order and passes it to SendToPlate.
 * EndLineup closes that order, and UndoEndOfLineup may follow only while CanUndoEndOfLineup holds.
 * They work on the half and at-bat that the display indices and TopHalf point to, and on
 * SelectedBattingSlot.
 */
#include "scoring/book/lineup.h"

#include <fmt/core.h>

#include "scoring/book/action_log.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"
#include "scoring/book/identity.h"
#include "scoring/book/innings.h"

namespace tallyvane {
namespace {

// A pitcher chosen in place of the one who was set at the mound takes over what this half gave the other.
void HandPitchesOver(HalfInningRecord& half, const PlayerId& before, const LineupEntry& chosen) {
    for (AtBatRecord& atBat : half.AtBats) {
        for (PitcherSlot& slot : atBat.Pitchers) {
            if (slot.Pitcher && PlayersIdentical(*slot.Pitcher, before)) slot.Pitcher = RefTo(chosen);
        }
        // The responsible pitcher is stored apart from the slots, so he is matched on his own.
        if (PlayersIdentical(atBat.ResponsiblePitcher, before)) atBat.ResponsiblePitcher = RefTo(chosen);
    }
}

// Backdates the entry to the first at-bat of the first inning and leaves all else as it was,
// TopHalf included.
LineupEntry AsStarter(LineupEntry entry) {
    entry.InningStarted = 1;
    entry.AtBatIndexStarted = 1;
    return entry;
}

// Inactive entries count too, so a position that once had a fielder is not taken for an empty one.
bool HasEntryAt(const HalfInningRecord& half, POSITION position) {
    return std::ranges::count(half.Fielders, position, &LineupEntry::Position) > 0;
}

// Takes the first player whose roster position matches. The result is a copy, so changes to it do
// not reach the roster.
PlayerRecord FindOrInventPlayer(TeamRecord& team, POSITION position) {
    const auto found = std::ranges::find(team.Players, position, &PlayerRecord::Position);
    if (found != team.Players.end()) return *found;
    team.Players.push_back(
        {{FindNextAvailPlayerName(team), FindNextAvailUniformNumber(team)}, position, "RH", "RH"});
    return team.Players.back();
}

}  // namespace

bool AlreadyInLineup(const HalfInningRecord& half, const PlayerId& player) {
    return std::ranges::any_of(half.Batters,
                               [&](const PlayerId& other) { return PlayersEqual(other, player); });
}

bool AlreadyInField(const HalfInningRecord& half, const PlayerId& player) {
    return std::ranges::any_of(half.Fielders, [&](const LineupEntry& entry) {
        return entry.Active && IsFieldPosition(entry.Position) && PlayersEqual(entry, player);
    });
}

void RetireEntryWithoutPosition(HalfInningRecord& half, const PlayerId& player) {
    for (LineupEntry& entry : half.Fielders) {
        // The entry stays in the list and only becomes inactive; entries at field positions are
        // not touched.
        if (!IsFieldPosition(entry.Position) && PlayersEqual(entry, player)) entry.Active = false;
    }
}

// The lowest number that nobody on the roster wears: with 1, 2 and 4 taken it is 3.
int FindNextAvailUniformNumber(const TeamRecord& team) {
    int number = 1;
    while (std::ranges::count(team.Players, NumberOrText(number), &PlayerId::UniformNumber) > 0) ++number;
    return number;
}

std::string FindNextAvailPlayerName(const TeamRecord& team) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("Player {}", number);
        if (std::ranges::count(team.Players, NumberOrText(name), &PlayerId::Name) == 0) return name;
    }
}

LineupEntry NewEntry(const GameRecord& game, const PlayerRecord& player, POSITION position) {
    LineupEntry entry{{player.Name, player.UniformNumber}, player.Bats, player.Throws, position};
    entry.Active = true;
    entry.InningStarted = game.DisplayInningIndex;
    entry.AtBatIndexStarted = game.DisplayAtBatIndex;
    entry.TopHalf = game.TopHalf;
    return entry;
}

LineupEntry NewBattingEntry(const GameRecord& game, const PlayerRecord& player, int slot) {
    LineupEntry entry = NewEntry(game, player, LookupBattersFieldingPosition(game, player));
    entry.BattingOrder = slot;
    return entry;
}

// The innings are searched from the first on, so a player active at different positions in
// different innings gets the earliest of them.
POSITION LookupBattersFieldingPosition(const GameRecord& game, const PlayerId& player) {
    for (const InningRecord& inning : game.Innings) {
        for (const LineupEntry& entry : FieldingHalf(inning, SideAtBat(game.TopHalf)).Fielders) {
            if (entry.Active && PlayersEqual(entry, player)) return entry.Position;
        }
    }
    return POSITION::Bench;
}

void SetFielder(GameRecord& game, POSITION position, const PlayerRecord& player) {
    LineupEntry entry = NewEntry(game, player, position);
    // The first to fill an empty position counts as there from the start, even when he is chosen
    // in the third inning. One who takes over from a holder starts with the at-bat on show.
    if (!FielderPresent(getCurrentFielder(game, position))) entry = AsStarter(entry);
    HalfInningRecord& shown = getCurrentHalfInning(game);
    if (LineupEntry* holder = ActiveFielder(shown, position)) {
        // This has to come before the overwrite, because holder still names the former pitcher, by
        // whom the pitches to hand over are found.
        if (position == POSITION::Pitcher) HandPitchesOver(shown, *holder, entry);
        *holder = entry;
    } else {
        AppendFielder(shown, entry);
    }

    // The team's other halves get him only where the position has no entry at all; a fielder
    // already listed there stays. The half on show has its entry by now and gets no second one.
    for (InningRecord& inning : game.Innings) {
        HalfInningRecord& half = HalfOf(inning, game.TopHalf);
        if (!HasEntryAt(half, position)) AppendFielder(half, AsStarter(entry));
        RetireEntryWithoutPosition(half, entry);
    }
    RenamePlayer(game, SideInField(game.TopHalf), PositionPlaceholder(position), entry);
    if (position == POSITION::Pitcher) FacePitcherOnMound(game);
}

void AutoFillFielders(GameRecord& game) {
    for (const POSITION position : kFieldPositions) {
        // Short field is passed over even when it is empty. A position with any entry is left
        // alone, so a second pass replaces nobody.
        if (position == POSITION::ShortField || HasEntryAt(getCurrentHalfInning(game), position)) continue;
        PlayerRecord player = FindOrInventPlayer(getCurrentDefensiveTeam(game), position);
        player.Bats = player.Throws = "RH";
        SetFielder(game, position, player);
    }
}

void AddBatter(GameRecord& game, const PlayerRecord& player, bool asDesignatedHitter) {
    LineupEntry entry = AsStarter(NewBattingEntry(game, player, game.SelectedBattingSlot));
    if (asDesignatedHitter) {
        // The position is changed before the entry is stored, so the team's hitter and the batting
        // order hold the same one.
        entry.Position = POSITION::DesignatedHitter;
        SetDesignatedHitter(getCurrentOffensiveTeam(game), entry);
    }
    AppendBatter(getCurrentHalfInning(game), entry);
    SendToPlate(game, entry);
}

void SendToPlate(GameRecord& game, const LineupEntry& batter) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    atBat.Runner = batter;
    // With a batter already on base, the newcomer only runs for him. On base without a batter, he
    // becomes both.
    if (atBat.OnBase && atBat.Batter) return;
    atBat.Batter = batter;
    FacePitcherOnMound(game);
}

bool EndLineup(GameRecord& game) {
    if (game.SelectedBattingSlot <= 1) return false;
    // The selected slot is the one still waiting for a batter: with slot 10 selected, the order
    // has 9.
    getCurrentOffensiveTeam(game).NumberOfBatters = game.SelectedBattingSlot - 1;
    LineupIsClosed(game) = true;
    game.SelectedBattingSlot = 1;
    OpenCurrentAtBat(game);
    return true;
}

// The leadoff slot must have come up exactly twice, once at the start and once in the at-bat that
// EndLineup opened. DisplayInningIndex counts from 1, so begin() plus it is the inning after the
// one on show: with inning 2 on show, the search starts at the third.
bool CanUndoEndOfLineup(const GameRecord& game) {
    const AtBatRecord& atBat = getCurrentAtBat(game);
    const auto hasAtBats = [&](const InningRecord& inning) {
        return !HalfOf(inning, game.TopHalf).AtBats.empty();
    };
    return atBat.Actions.empty() && atBat.Batter && atBat.Batter->BattingOrder == 1 &&
           TimesBatted(game, 1, game.TopHalf) == 2 && ShowsLastAtBatOfHalf(game) &&
           std::none_of(game.Innings.begin() + game.DisplayInningIndex, game.Innings.end(), hasAtBats);
}

// Checks nothing itself: without CanUndoEndOfLineup first, it could remove an at-bat that has been
// played.
void UndoEndOfLineup(GameRecord& game) {
    LineupIsClosed(game) = false;
    RemoveLastAtBat(game);
    // A half's first at-bat has none to step back to; it starts afresh and waits for the next slot.
    ShowAtBat(game, std::max(game.DisplayAtBatIndex - 1, 1));
}

// Counts by slot and not by player, so substitutes in the slot are included. An at-bat counts as
// soon as it has a batter, even before anything is logged in it.
int TimesBatted(const GameRecord& game, int battingOrder, bool topHalf) {
    int times = 0;
    for (const InningRecord& inning : game.Innings) {
        for (const AtBatRecord& atBat : HalfOf(inning, topHalf).AtBats) {
            if (atBat.Batter && atBat.Batter->BattingOrder == battingOrder) ++times;
        }
    }
    return times;
}

void SetDesignatedHitter(TeamRecord& team, const LineupEntry& entry) {
    team.UsingDH = true;
    team.DH = entry;
}

void DropDesignatedHitter(TeamRecord& team) {
    team.UsingDH = false;
    team.DH.reset();
}

void NameDesignatedHitter(GameRecord& game, const PlayerRecord& player) {
    LineupEntry entry = AsStarter(NewEntry(game, player, POSITION::DesignatedHitter));
    entry.BattingOrder = game.SelectedBattingSlot;
    SetDesignatedHitter(getCurrentDefensiveTeam(game), entry);
    for (InningRecord& inning : game.Innings) {
        // These are the halves in which the team now in the field bats. Entries he already has
        // there only change position.
        for (LineupEntry& batter : BattingHalf(inning, SideInField(game.TopHalf)).Batters) {
            if (PlayersIdentical(batter, player)) batter.Position = POSITION::DesignatedHitter;
        }
    }
}

}  // namespace tallyvane
