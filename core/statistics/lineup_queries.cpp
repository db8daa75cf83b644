/*
 * Answers who held a position, who was pitching and who took part in an inning, from a half's
 * lineup history, where replaced players keep their entries beside the active ones. FirstAtBatOf
 * places an entry's start within the half asked about, RankOf decides which of two entries holds a
 * position, and AtBatOfRelief combines both to find where an entry's time ended. Counting outs and
 * deciding who fielded rest on these three. The queries change nothing in the record.
 */
#include "core/statistics/lineup_queries.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "core/baseball.h"

namespace tallyvane {
namespace {

constexpr int kNever = std::numeric_limits<int>::max();

// The at-bat of the half from which on the entry is in effect: 1 for one made before the half, kNever for
// one made after it.
int FirstAtBatOf(const LineupEntry& entry, const HalfInGame& half) {
    // The second member is true for a bottom half, so that pairs sort in playing order. Seen from
    // the bottom of the 3rd, an entry made in its top is (3, false) against (3, true), hence
    // earlier, and yields 1; seen the other way round it yields kNever. An entry that does not
    // tell its half counts as made in the bottom.
    const std::pair made(entry.InningStarted, !entry.TopHalf.value_or(false));
    const std::pair now(half.inning, !half.topHalf);
    if (made == now) return entry.AtBatIndexStarted;
    return made < now ? 1 : kNever;
}

// Of two entries in effect at one position, the higher holds it. The list's order alone would not do: a
// change that the scorer went back for stands after those that followed it in the game.
auto RankOf(const HalfInGame& half, int n) {
    const LineupEntry& entry = Nth(half.record.Fielders, n);
    // Active comes first, so an active entry outranks a replaced one whatever their starts. The
    // index comes last, so that two different entries cannot tie.
    return std::tuple(entry.Active, entry.InningStarted, !entry.TopHalf.value_or(false),
                      entry.AtBatIndexStarted, n);
}

// The at-bat at which the n-th fielding entry gave way to another at its position.
int AtBatOfRelief(const HalfInGame& half, int n) {
    const std::vector<LineupEntry>& fielders = half.record.Fielders;
    if (Nth(fielders, n).Active) return kNever;
    int relief = kNever;
    for (int other = 1; other <= Count(fielders); ++other) {
        const LineupEntry& entry = Nth(fielders, other);
        if (entry.Position == Nth(fielders, n).Position && RankOf(half, other) > RankOf(half, n)) {
            // The earliest successor ends his time, not the final one. If others took over at
            // at-bats 3 and 6, the first man's relief is 3. A successor from after this half gives
            // kNever and leaves the minimum as it is.
            relief = std::min(relief, FirstAtBatOf(entry, half));
        }
    }
    return relief;
}

// Also the batter who left with two strikes: that turn was his too.
template <class Predicate>
bool BattedOrRan(const HalfInningRecord& half, Predicate isThePlayer) {
    const auto is = [&](const std::optional<LineupEntry>& player) { return player && isThePlayer(*player); };
    for (const AtBatRecord& atBat : half.AtBats) {
        // The search ends at the first at-bat without a batter; later ones are not looked at.
        if (!atBat.Batter) break;
        if (is(atBat.Batter) || is(atBat.Runner) || is(atBat.ReplacedBatter)) return true;
    }
    return false;
}

bool NamedInAPlay(const HalfInningRecord& half, const NumberOrText& name) {
    const auto namedIn = [&](const std::vector<FielderRef>& fielders) {
        return std::ranges::find(fielders, name, &FielderRef::Name) != fielders.end();
    };
    return std::ranges::any_of(half.AtBats, [&](const AtBatRecord& atBat) {
        return atBat.ResponsiblePitcher.Name == name || namedIn(atBat.Fielders) ||
               namedIn(atBat.OnBaseFielders) || namedIn(atBat.BasePathErrors) || namedIn(atBat.OtherErrors);
    });
}

// Whether the n-th fielding entry stood in the field of a top half until after its first at-bat.
bool RelievedDuringTopHalf(const HalfInGame& half, int n) {
    const int relief = AtBatOfRelief(half, n);
    return half.topHalf && relief > 1 && relief != kNever;
}

}  // namespace

LineupEntry GetFielderCount(const HalfInGame& half, int atBatIndex, POSITION position) {
    const std::vector<LineupEntry>& fielders = half.record.Fielders;
    // Zero stands for nobody yet, since entries count from 1.
    int holder = 0;
    for (int n = 1; n <= Count(fielders); ++n) {
        const LineupEntry& entry = Nth(fielders, n);
        if (entry.Position != position || FirstAtBatOf(entry, half) > atBatIndex) continue;
        if (holder == 0 || RankOf(half, n) > RankOf(half, holder)) holder = n;
    }
    // The fallback compares inning and at-bat without regard to the half, so it can still find an
    // entry that FirstAtBatOf put after this half.
    return holder > 0 ? Nth(fielders, holder) : GetFielder(half, atBatIndex, position);
}

LineupEntry GetFielder(const HalfInGame& half, int atBatIndex, POSITION position) {
    const auto start = [](const LineupEntry& entry) {
        return std::pair(entry.InningStarted, entry.AtBatIndexStarted);
    };
    const LineupEntry* latest = nullptr;
    for (const LineupEntry& entry : half.record.Fielders) {
        if (entry.Position != position || start(entry) > std::pair(half.inning, atBatIndex)) continue;
        if (entry.Active) return entry;
        // With equal starts the entry listed later wins, hence >= and not >.
        if (!latest || start(entry) >= start(*latest)) latest = &entry;
    }
    return latest ? *latest : PositionPlaceholder(position);
}

std::vector<LineupEntry> PitchersWhoCameIn(const HalfInGame& half, int atBatIndex) {
    std::vector<LineupEntry> pitchers;
    for (const LineupEntry& entry : half.record.Fielders) {
        if (entry.Position == POSITION::Pitcher && FirstAtBatOf(entry, half) == atBatIndex)
            pitchers.push_back(entry);
    }
    return pitchers;
}

std::optional<FielderRef> PitcherOfDroppedAtBat(const HalfInGame& half, int atBatIndex, int slot) {
    if (slot == 0) {
        // A dropped at-bat's index may lie past the end of the list, so the lookup has to allow
        // for finding nothing. The first at-bat has none before it.
        const AtBatRecord* before = atBatIndex > 1 ? FindNth(half.record.AtBats, atBatIndex - 1) : nullptr;
        if (before == nullptr || FilledSlots(*before) == 0) return std::nullopt;
        return getAtBatCurrentPitcher(*before);
    }
    const std::vector<LineupEntry> cameIn = PitchersWhoCameIn(half, atBatIndex);
    if (const LineupEntry* pitcher = FindNth(cameIn, slot)) return RefTo(*pitcher);
    return std::nullopt;
}

LineupEntry GetCatcher(const HalfInGame& half, int atBatIndex) {
    // Reads the fielding entries and not the at-bats, which is why an index the half no longer has
    // still works.
    return GetFielderCount(half, atBatIndex, POSITION::Catcher);
}

int AtBatOfOut(const AtBatRecord& atBat, int n) {
    const auto out = std::ranges::find(atBat.Actions, ACTIONS::anOut, &ActionRecord::Action);
    // One who never reached a base is out in his own at-bat. A runner is out in the at-bat of his
    // out action: reaching first in at-bat 2 and forced in at-bat 3 gives 3. For a player who was
    // not put out the result is no out at all, so test Out first.
    return atBat.HighestSafeBase == 0 || out == atBat.Actions.end() ? n : std::max(n, out->AtBatIndex);
}

int TimeFielderPlayed(const HalfInGame& half, int n) {
    const int start = FirstAtBatOf(Nth(half.record.Fielders, n), half);
    const int end = AtBatOfRelief(half, n);
    int outs = 0;
    for (int index = 1; index <= Count(half.record.AtBats); ++index) {
        const AtBatRecord& atBat = Nth(half.record.AtBats, index);
        if (!atBat.Out) continue;
        const int when = AtBatOfOut(atBat, index);
        // The end is exclusive: with a start of 1 and relief at 4, outs during at-bats 1 to 3
        // count. The runner of at-bat 2 put out during at-bat 5 counts for the successor, as the
        // time of the out decides.
        if (when >= start && when < end) ++outs;
    }
    return outs;
}

bool BatterPlayedThisInning(const HalfInGame& half, const LineupEntry& entry) {
    // Lets a pinch runner keep the inning he entered in, even if he has since been replaced.
    const bool cameInToRun = entry.Position == POSITION::PinchRunner && entry.InningStarted == half.inning;
    return entry.Active || cameInToRun ||
           BattedOrRan(half.record, [&](const PlayerId& player) { return PlayersIdentical(player, entry); });
}

// An active entry qualifies without having done anything. A replaced one needs some trace: relief
// during a top half, a turn at bat or on base in his own team's batting half, a pitcher's slot, or
// a fielder's mention in a play.
bool FielderPlayedThisInning(const HalfInningRecord& battingHalf, const HalfInGame& fieldingHalf, int n) {
    const LineupEntry& entry = Nth(fieldingHalf.record.Fielders, n);
    return entry.Active || RelievedDuringTopHalf(fieldingHalf, n) ||
           BattedOrRan(battingHalf, [&](const PlayerId& player) { return player.Name == entry.Name; }) ||
           PitcherPitchedThisInning(fieldingHalf.record, entry.Name) ||
           NamedInAPlay(fieldingHalf.record, entry.Name);
}

bool PitcherPitchedThisInning(const HalfInningRecord& half, const NumberOrText& name) {
    const auto heldByHim = [&](const PitcherSlot& slot) {
        return slot.Pitcher && slot.Pitcher->Name == name;
    };
    return std::ranges::any_of(half.AtBats, [&](const AtBatRecord& atBat) {
        return std::ranges::any_of(atBat.Pitchers, heldByHim);
    });
}

}  // namespace tallyvane
