/*
 * Finds or creates a player's record in one team's statistics, so that the counting code need not
 * ask whether he was met before. A lookup reduces the player to a StatsKey, searches the list from
 * the front and appends a record when none matches. Nothing here removes or reorders records, so
 * an index stays good, while a reference may not, because appending can move the list.
 */
#include "core/statistics/team_game_stats.h"

#include "core/one_based.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

// The index from 1 of the first record that matches.
template <class Record, class Predicate>
std::optional<int> IndexWhere(const std::vector<Record>& records, Predicate matches) {
    for (int n = 1; n <= Count(records); ++n) {
        if (matches(Nth(records, n))) return n;
    }
    return std::nullopt;
}

std::optional<int> GetGeneralIndex2(const TeamGameStats& stats, const StatsKey& key) {
    // Taking the record as a StatsKey limits the comparison to name and number, so the counters
    // play no part.
    return IndexWhere(stats.GeneralStats, [&](const StatsKey& record) { return record == key; });
}

// Each of these three gives the index of the player's record, when he has one. The first also notes that he
// was met at the position.
std::optional<int> PlayerAlreadyThere(TeamGameStats& stats, const StatsKey& key, POSITION position) {
    const std::optional<int> index = GetGeneralIndex2(stats, key);
    if (!index) return std::nullopt;
    std::vector<POSITION>& positions = Nth(stats.GeneralStats, *index).Positions;
    if (!inTable(positions, position)) positions.push_back(position);
    return index;
}

std::optional<int> PitcherAlreadyThere(const TeamGameStats& stats, const StatsKey& key) {
    return IndexWhere(stats.PitcherStats, [&](const StatsKey& record) { return record == key; });
}

std::optional<int> FielderAlreadyThere(const TeamGameStats& stats, const StatsKey& key, POSITION position) {
    return IndexWhere(stats.FielderStats, [&](const FielderStatsRecord& record) {
        // The position belongs to the match, so a player who pitches and then catches has two
        // fielding records.
        return record.Position == position && record == key;
    });
}

// Each gives the index of the new record.
int AddGeneralPlayer(TeamGameStats& stats, const StatsKey& key, POSITION position) {
    stats.GeneralStats.push_back({key});
    if (position != POSITION::Bench) stats.GeneralStats.back().Positions.push_back(position);
    return Count(stats.GeneralStats);
}

int AddPitcher(TeamGameStats& stats, const StatsKey& key) {
    stats.PitcherStats.push_back({key});
    return Count(stats.PitcherStats);
}

int AddFielder(TeamGameStats& stats, const StatsKey& key, POSITION position) {
    stats.FielderStats.push_back({key});
    // FielderAlreadyThere searches by this member; left at its default, the next lookup would miss
    // the record and add another.
    stats.FielderStats.back().Position = position;
    return Count(stats.FielderStats);
}

}  // namespace

StatsKey KeyOf(const PlayerId& player) {
    // The number goes in by value, so a 12 stored as text and a 12 stored as a number lead to the
    // same record.
    return {player.Name.IsAbsent() ? NumberOrText("") : player.Name, player.UniformNumber.Number()};
}

double FieldingAverageOf(const FieldingCredits& credits) {
    const int plays = credits.PutOuts + credits.Assists;
    // With 3 putouts, 1 assist and 1 error this is 4 / 5 = 0.8; without plays or errors it is 0.
    return Rate(plays, plays + credits.Errors);
}

int TeamGameStats::GetGeneralIndex(const PlayerId& player, POSITION position) {
    const StatsKey key = KeyOf(player);
    const std::optional<int> index = PlayerAlreadyThere(*this, key, position);
    return index ? *index : AddGeneralPlayer(*this, key, position);
}

int TeamGameStats::GetPitcherIndex(const PlayerId& player) {
    const StatsKey key = KeyOf(player);
    const std::optional<int> index = PitcherAlreadyThere(*this, key);
    return index ? *index : AddPitcher(*this, key);
}

int TeamGameStats::GetFielderIndex(const PlayerId& player, POSITION position) {
    const StatsKey key = KeyOf(player);
    const std::optional<int> index = FielderAlreadyThere(*this, key, position);
    return index ? *index : AddFielder(*this, key, position);
}

GeneralStatsRecord& TeamGameStats::General(const PlayerId& player, POSITION position) {
    return Nth(GeneralStats, GetGeneralIndex(player, position));
}

PitcherStatsRecord& TeamGameStats::Pitcher(const PlayerId& player) {
    // The lookup may append to the very list passed beside it, but it has finished before Nth
    // reads that list.
    return Nth(PitcherStats, GetPitcherIndex(player));
}

FielderStatsRecord& TeamGameStats::Fielder(const PlayerId& player, POSITION position) {
    return Nth(FielderStats, GetFielderIndex(player, position));
}

}  // namespace tallyvane
