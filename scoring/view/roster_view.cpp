/*
 * Builds the roster list with its title, rows and toolbars, or an empty view when no roster is
 * open. The title follows the purpose for which the roster was opened, while the game mode decides
 * whether the add-player panel is there. Toolbars and hint are asked of IsOnShow, so the
 * conditions for offering a control are not repeated here.
 */
#include "scoring/view/roster_view.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/lineup.h"
#include "scoring/input/input.h"
#include "scoring/input/roster.h"

namespace tallyvane {
namespace {

// "3_ for #12, Smith"; only the slot while it has no batter.
std::string BatterToReplace(const GameRecord& game) {
    const std::optional<LineupEntry>& batter = getCurrentAtBat(game).Batter;
    if (!batter) return std::to_string(game.SelectedBattingSlot);
    // The batting order kept with the batter goes first; the selected slot stands in when he has
    // none.
    return fmt::format("{}_ for {}", batter->BattingOrder.value_or(game.SelectedBattingSlot),
                       NumberAndName(*batter));
}

std::string RunnerToReplace(const ScoringState& state) {
    return NumberAndName(getAtBat(state.currentGame, state.runnerAtBatIndex).Runner.value_or(LineupEntry{}));
}

std::string RosterTitle(const ScoringState& state) {
    using enum GAME_MODE;
    const GameRecord& game = state.currentGame;
    // Switches on the purpose and not on gameMode: the mode can be AddNewPlayerToRoster while the
    // roster is open, and the title has to hold meanwhile. The roster must be set, which
    // DrawRoster checks before it calls.
    switch (state.roster->purpose) {
        case SetFielders: return fmt::format("Select {}", Position2String(state.roster->positionToFill));
        case GetSubFielder: return fmt::format("Select New {}", Position2String(state.positionToSwap));
        case GetSubBatter: return "Select New Batter " + BatterToReplace(game);
        case GetPinchHitter: return "Select Pinch Hitter for Batter " + BatterToReplace(game);
        case GetCourtesyRunner: return "Select Courtesy Runner for " + RunnerToReplace(state);
        case GetPinchRunner: return "Select Pinch Runner for " + RunnerToReplace(state);
        case SetDHBatter: return "Select Designated Hitter for " + rosterTeam(state).TeamInfo.TeamName;
        // Purposes without a title of their own end here and name the selected slot.
        default: return fmt::format("Select Batter {}", game.SelectedBattingSlot);
    }
}

PlayerRecord ProposedPlayer(const TeamRecord& team) {
    // A proposal for the panel; the team itself is not changed here.
    return {{FindNextAvailPlayerName(team), FindNextAvailUniformNumber(team)}, POSITION::Bench, "RH", "RH"};
}

}  // namespace

RosterView DrawRoster(const ScoringState& state) {
    if (!state.roster) return {};
    RosterView view{
        .rosterTitle = RosterTitle(state),
        .rows = {"Add New Player ..."},
        .fielderToolbar = IsOnShow(state, Control::FieldersDone),
        .offersEndOfLineup = IsOnShow(state, Control::EndOfLineup),
        .offersDH = IsOnShow(state, Control::DHSwitch),
        .nextBatterIsDH = state.roster->nextBatterIsDH,
        .hint = IsOnShow(state, Control::Hint),
    };
    const TeamRecord& team = rosterTeam(state);
    // ListedPlayers gives places in team.Players, counted from 1, and not rows: if its first entry
    // is 4, player 4 stands in row 2, after the row for adding one.
    for (const int player : ListedPlayers(state)) view.rows.push_back(RosterLine(Nth(team.Players, player)));
    if (state.gameMode == GAME_MODE::AddNewPlayerToRoster) view.newPlayer = ProposedPlayer(team);
    return view;
}

}  // namespace tallyvane
