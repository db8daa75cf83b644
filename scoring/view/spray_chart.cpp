/*
 * Shows where the balls hit by one side went, narrowed by a batter and a pitcher. Each role has a
 * filter that may be chosen or not, and a chosen one without a player stands for everybody. A
 * filter button opens a list, a row picked there replaces that role's filter, and Dots then goes
 * through the innings of the game with both filters.
 */
#include "scoring/view/spray_chart.h"

#include "core/notation.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

std::string LabelOf(const std::optional<PlayerId>& player) { return player ? NumberAndName(*player) : "ALL"; }

}  // namespace

SprayChart::SprayChart(const GameRecord& game) : game_(game), battingSide_(SideAtBat(game.TopHalf)) {
    batter_.player = getCurrentAtBat(game).Batter;
    const FielderRef pitcher = PitcherOnShow(game);
    // With a placeholder or an absent name the filter keeps no player, so it does not tie the
    // chart to somebody who is not there.
    if (FielderPresent(pitcher) && !pitcher.Name.IsAbsent()) pitcher_.player = pitcher;
}

const std::string& SprayChart::TeamName() const { return TeamOf(game_, battingSide_).TeamInfo.TeamName; }

std::string SprayChart::FilterLabel(Role role) const {
    if (role == Role::Pitcher) return pitcher_.chosen ? LabelOf(pitcher_.player) : "Pitcher";
    return batter_.chosen ? LabelOf(batter_.player) : "Batter";
}

std::vector<SprayDot> SprayChart::Dots() const {
    const auto passes = [](const auto& player, const Filter& filter) {
        // A filter that is not chosen passes nobody, so there are no dots unless both roles are
        // chosen.
        return filter.chosen && (!filter.player || PlayersEqual(player, *filter.player));
    };
    std::vector<SprayDot> dots;
    for (const InningRecord& inning : game_.Innings) {
        for (const AtBatRecord& atBat : BattingHalf(inning, battingSide_).AtBats) {
            if (atBat.HitTo && passes(atBat.Batter, batter_) && passes(PitcherWhoBegan(atBat), pitcher_))
                dots.push_back({atBat.HitTo->x, atBat.HitTo->y, atBat.HighestSafeBase > 0});
        }
    }
    return dots;
}

// An open list closes on either button: pressing Pitcher while the batters are listed does not
// switch lists.
void SprayChart::onFilterButton(Role role) { listed_ = listed_ ? std::nullopt : std::optional(role); }

std::vector<SprayChart::Filter> SprayChart::ListedFilters() const {
    if (!listed_) return {};
    // Needs at least one inning, since back() on an empty container is undefined. The names come
    // from the last inning, not from the one on show.
    const HalfInningRecord& half = BattingHalf(game_.Innings.back(), battingSide_);
    const bool batters = listed_ == Role::Batter;
    std::vector<Filter> filters;
    for (const LineupEntry& entry : batters ? half.Batters : half.Fielders) {
        if (batters || entry.Position == POSITION::Pitcher) filters.push_back({entry});
    }
    // The entry without a player comes last and reads "ALL": after nine batters it is row 10.
    filters.emplace_back();
    return filters;
}

std::vector<std::string> SprayChart::Rows() const {
    std::vector<std::string> rows;
    for (const Filter& filter : ListedFilters()) rows.push_back(LabelOf(filter.player));
    return rows;
}

void SprayChart::onRowChosen(int row) {
    // Built anew in the order that Rows used, so the row number finds the same entry. A row out of
    // range changes no filter but still closes the list.
    const std::vector<Filter> filters = ListedFilters();
    if (const Filter* filter = FindNth(filters, row))
        (listed_ == Role::Batter ? batter_ : pitcher_) = *filter;
    CloseList();
}

void SprayChart::SwitchBattingTeam() {
    CloseList();
    battingSide_ = Opponent(battingSide_);
    // The sides have changed roles, so the players picked before no longer fit and both have to be
    // chosen again.
    pitcher_.chosen = batter_.chosen = false;
}

}  // namespace tallyvane
