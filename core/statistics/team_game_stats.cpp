#include "core/statistics/team_game_stats.h"

#include "core/one_based.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

// The index from 1 of the first record that matches; 0 when none does.
template <class Record, class Predicate>
int IndexWhere(const std::vector<Record>& records, Predicate matches) {
    for (int n = 1; n <= Count(records); ++n) {
        if (matches(Nth(records, n))) return n;
    }
    return 0;
}

template <class Record>
int IndexOf(const std::vector<Record>& records, const StatsKey& key) {
    return IndexWhere(records, [&](const StatsKey& record) { return record == key; });
}

}  // namespace

StatsKey KeyOf(const PlayerId& player) {
    return {player.Name.IsAbsent() ? NumberOrText("") : player.Name, player.UniformNumber.Number()};
}

double FieldingAverageOf(const FieldingCredits& credits) {
    const int plays = credits.PutOuts + credits.Assists;
    return Rate(plays, plays + credits.Errors);
}

int TeamGameStats::GetGeneralIndex(const PlayerId& player, POSITION position) {
    const StatsKey key = KeyOf(player);
    if (const int index = IndexOf(GeneralStats, key)) {
        std::vector<POSITION>& positions = Nth(GeneralStats, index).Positions;
        if (!inTable(positions, position)) positions.push_back(position);
        return index;
    }
    GeneralStats.push_back({key});
    if (position != POSITION::Bench) GeneralStats.back().Positions.push_back(position);
    return Count(GeneralStats);
}

int TeamGameStats::GetPitcherIndex(const PlayerId& player) {
    const StatsKey key = KeyOf(player);
    if (const int index = IndexOf(PitcherStats, key)) return index;
    PitcherStats.push_back({key});
    return Count(PitcherStats);
}

int TeamGameStats::GetFielderIndex(const PlayerId& player, POSITION position) {
    const StatsKey key = KeyOf(player);
    const auto matches = [&](const FielderStatsRecord& record) {
        return record.Position == position && record == key;
    };
    if (const int index = IndexWhere(FielderStats, matches)) return index;
    FielderStats.push_back({key});
    FielderStats.back().Position = position;
    return Count(FielderStats);
}

GeneralStatsRecord& TeamGameStats::General(const PlayerId& player, POSITION position) {
    return Nth(GeneralStats, GetGeneralIndex(player, position));
}

PitcherStatsRecord& TeamGameStats::Pitcher(const PlayerId& player) {
    return Nth(PitcherStats, GetPitcherIndex(player));
}

FielderStatsRecord& TeamGameStats::Fielder(const PlayerId& player, POSITION position) {
    return Nth(FielderStats, GetFielderIndex(player, position));
}

}  // namespace tallyvane
