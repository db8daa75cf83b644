/*
 * Runs the roster list from opening to choice, and decides which prompt the scorer gets next.
 * ShowRosterList opens a roster for one purpose; that purpose fixes whose players are listed and
 * which of them may be chosen, and a touched row is turned back into a player and passed to the
 * handler for the current mode. Most handlers change the game and then leave the roster, but
 * naming starting fielders keeps it open for the next position. SetMode discards the open roster,
 * so it has to come before a roster is filled in and after the last use of one.
 */
#include "scoring/input/roster.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"
#include "scoring/book/lineup.h"
#include "scoring/book/substitutions.h"
#include "scoring/input/saving.h"

namespace tallyvane {
namespace {

// With nine batters named, the scorer is reminded that the order can be closed.
constexpr int kSlotWithHint = 10;

// Needs an open roster. The purpose, not gameMode, is consulted, so the answer stays the same
// while the add-player panel lies over the list.
Side RosterSide(const ScoringState& state) {
    using enum GAME_MODE;
    const bool topHalf = state.currentGame.TopHalf;
    return IsOneOf(state.roster->purpose, SetFielders, GetSubFielder, SetDHBatter) ? SideInField(topHalf)
                                                                                   : SideAtBat(topHalf);
}

// The writable counterpart of rosterTeam. Both go through RosterSide, so a number from
// ListedPlayers fits either.
std::vector<PlayerRecord>& RosterPlayers(ScoringState& state) {
    return TeamOf(state.currentGame, RosterSide(state)).Players;
}

// Looks the player up in both halves of the current inning: the one in which his side bats and the
// one in which it fields. While starters are set everyone stays listed, even a man already in the
// field. A substitute fielder must not be fielding, a designated hitter must be in the order and
// not in the field, and for every other purpose the player must not be in the order yet.
bool MayBeChosen(const ScoringState& state, const PlayerId& player) {
    const InningRecord& inning = getCurrentInning(state.currentGame);
    const Side side = RosterSide(state);
    const bool bats = AlreadyInLineup(BattingHalf(inning, side), player);
    const bool fields = AlreadyInField(FieldingHalf(inning, side), player);
    switch (state.roster->purpose) {
        case GAME_MODE::SetFielders: return true;
        case GAME_MODE::GetSubFielder: return !fields;
        case GAME_MODE::SetDHBatter: return bats && !fields;
        default: return !bats;
    }
}

// A team file that was saved from a game remembers in which slot its designated hitter batted.
bool IsUsualSlotOfDesignatedHitter(const GameRecord& game) {
    // All conditions must hold: if the stored hitter batted fourth, only slot 4 gives true, and
    // only until the order contains a designated hitter.
    const TeamRecord& team = getCurrentOffensiveTeam(game);
    return team.UsingDH == true && team.DH && team.DH->BattingOrder == game.SelectedBattingSlot &&
           !LineupHasDesignatedHitter(game);
}

// Fills the position and moves on to the next one, so that a run of row touches can fill the field
// without closing the list. The step takes no account of whether the next position is already
// filled.
void ChooseStartingFielder(ScoringState& state, const PlayerRecord& player) {
    SetFielder(state.currentGame, state.roster->positionToFill, player);
    StepPositionToFill(state, 1);
    AutoSave(state);
}

void ChooseSubFielder(ScoringState& state, const PlayerRecord& player) {
    GameRecord& game = state.currentGame;
    const POSITION position = state.positionToSwap;
    // Made before the substitution, for two reasons: the point has to hold the game without the
    // change, and its name quotes the fielder who is about to leave.
    CreateRestorationPoint(
        state,
        fmt::format("SubFielder, {} ({}) {} {}", getCurrentFielder(game, position).Name.Text(),
                    Abbreviation(position), game.TopHalf ? "T" : "B", Ordinal(game.DisplayInningIndex)));
    SubstituteFielder(game, position, player);
    AutoSave(state);
}

void ChooseDesignatedHitter(ScoringState& state, const PlayerRecord& player) {
    CreateRestorationPoint(
        state, fmt::format("SetDHBatter, {}{}", player.Name.Text(), HalfInningName(state.currentGame)));
    NameDesignatedHitter(state.currentGame, player);
}

void ChoosePinchRunner(ScoringState& state, const PlayerRecord& player) {
    CreateRestorationPoint(
        state, fmt::format("SubRunner, {} {}", player.Name.Text(), HalfInningName(state.currentGame)));
    // The runner is found by the at-bat in which he came up, so runnerAtBatIndex must have been
    // set before the roster was opened.
    SubstituteCurrentRunner(state.currentGame, state.runnerAtBatIndex, player);
    AutoSave(state);
}

// An at-bat that already has a batter gets a substitution, with a restoration point made first; an
// empty one simply gets its batter, and the order grows without such a point.
void ChooseBatter(ScoringState& state, const PlayerRecord& player) {
    GameRecord& game = state.currentGame;
    if (getCurrentAtBat(game).Batter) {
        CreateRestorationPoint(state,
                               fmt::format("SubBatter, {} {}", player.Name.Text(), HalfInningName(game)));
        const bool pinch = state.gameMode == GAME_MODE::GetPinchHitter;
        // The play that is being entered is the one batter's who made it.
        const bool playIsOpen = IsAskingAboutPlay(StandingMode(state)) && HasResult(getCurrentAtBat(game));
        SubstituteCurrentBatter(game, state.services.rules, player,
                                pinch ? BatterChange::PinchHitter : BatterChange::Substitute,
                                playIsOpen ? BatterEnters::NextAtBat : BatterEnters::AtBatOnShow);
    } else {
        AddBatter(game, player, state.roster->nextBatterIsDH);
    }
    state.batterLabelIsTight = false;
    AutoSave(state);
}

// Expects gameMode to be still the mode the roster was opened in, since handlers and the exit
// below both read it.
void Choose(ScoringState& state, const PlayerRecord& player) {
    switch (state.gameMode) {
        // Returns instead of breaking, because the mode change at the end would close the roster
        // after the first fielder.
        case GAME_MODE::SetFielders: return ChooseStartingFielder(state, player);
        case GAME_MODE::GetSubFielder: ChooseSubFielder(state, player); break;
        case GAME_MODE::SetDHBatter: ChooseDesignatedHitter(state, player); break;
        case GAME_MODE::GetPinchRunner: ChoosePinchRunner(state, player); break;
        case GAME_MODE::GetCourtesyRunner:
            SendCourtesyRunner(state.currentGame, state.runnerAtBatIndex, player);
            break;
        default: ChooseBatter(state, player); break;
    }
    // The prompt for the batter has been answered; any other mode under the roster stands.
    if (IsInterlude(state.gameMode) && !IsSettingUp(state.interrupted)) return EndInterlude(state);
    SetMode(state, GAME_MODE::PlayBall);
}

void OpenAddPlayerPanel(ScoringState& state) {
    if (state.gameMode == GAME_MODE::SetDHBatter) {
        return state.services.alerts.Tell(
            "DH must be selected from player's already batted and not already in the field.  You can also "
            "select the DH option when the DH comes to the plate.");
    }
    // The roster stays open under the panel.
    state.roster->hintShown = false;
    // Assigned directly, because SetMode would discard the roster that the panel adds to and that
    // CloseAddPlayerPanel reads to find its way back.
    state.gameMode = GAME_MODE::AddNewPlayerToRoster;
}

}  // namespace

void ShowRosterList(ScoringState& state, GAME_MODE purpose) {
    const GameRecord& game = state.currentGame;
    const bool buildingOrder = purpose == GAME_MODE::SetBatter;
    // Has to precede the assignment below, since SetMode resets the roster.
    SetMode(state, purpose);
    state.roster = OpenRoster{
        .purpose = purpose,
        .positionToFill = FirstOpenPosition(state).value_or(POSITION::Pitcher),
        .nextBatterIsDH = buildingOrder && IsUsualSlotOfDesignatedHitter(game),
        .hintShown = buildingOrder && game.SelectedBattingSlot == kSlotWithHint,
    };
}

std::optional<POSITION> FirstOpenPosition(const ScoringState& state) {
    for (const POSITION position : kFieldPositions) {
        if (!IsRemoved(state, position) && !FielderPresent(getCurrentFielder(state.currentGame, position)))
            return position;
    }
    return std::nullopt;
}

// Sets the prompt without a roster behind it. CancelRoster can therefore run in SetBatter with no
// roster open, and reads only gameMode.
void AskForBatterIfMissing(ScoringState& state) {
    SetMode(state, getCurrentAtBat(state.currentGame).Batter ? GAME_MODE::PlayBall : GAME_MODE::SetBatter);
}

void AskForFieldersIfNoPitcher(ScoringState& state) {
    const bool pitcher = IsRemoved(state, POSITION::Pitcher) ||
                         FielderPresent(getCurrentFielder(state.currentGame, POSITION::Pitcher));
    SetMode(state, pitcher ? GAME_MODE::PlayBall : GAME_MODE::SetFielders);
}

void AskForFieldersOrBatter(ScoringState& state) {
    if (FirstOpenPosition(state)) return SetMode(state, GAME_MODE::SetFielders);
    AskForBatterIfMissing(state);
}

bool LineupHasDesignatedHitter(const GameRecord& game) {
    return std::ranges::count(getCurrentHalfInning(game).Batters, POSITION::DesignatedHitter,
                              &LineupEntry::Position) > 0;
}

const TeamRecord& rosterTeam(const ScoringState& state) {
    return TeamOf(state.currentGame, RosterSide(state));
}

// Row numbers and player numbers drift apart as soon as someone is left out: if players 2 and 3 of
// four may not be chosen, the result is {1, 4}, and row 2 means player 4.
std::vector<int> ListedPlayers(const ScoringState& state) {
    const std::vector<PlayerRecord>& players = rosterTeam(state).Players;
    std::vector<int> listed;
    for (int n = 1; n <= Count(players); ++n) {
        if (MayBeChosen(state, Nth(players, n))) listed.push_back(n);
    }
    return listed;
}

// Row 0 adds a player. Other rows go through a freshly made list, because each choice can change
// who is listed; player numbers begin at 1, so 0 means that the row has no player.
void onRowTouchRoster(ScoringState& state, int row) {
    if (row == 0) return OpenAddPlayerPanel(state);
    if (const int player = NthOrEmpty(ListedPlayers(state), row); player != 0) {
        // Passes on a copy, so that the handlers do not depend on an element of a team they may be
        // changing.
        Choose(state, PlayerRecord(Nth(RosterPlayers(state), player)));
    }
}

void onDeleteFromRoster(ScoringState& state, int row) {
    // Erasing moves every later player down by one number, so numbers taken from an earlier
    // ListedPlayers no longer fit.
    if (const int player = NthOrEmpty(ListedPlayers(state), row); player != 0)
        EraseNth(RosterPlayers(state), player);
}

// What a touch outside does depends on the mode. Setting the fielders cannot be left this way, a
// fielder substitution falls back to PlayBall, and an interlude ends if the at-bat has its batter.
// Otherwise an at-bat without a batter is left for the one before: from at-bat 5 the scorer gets
// back to 4. At-bat 1 has none before it, so its prompt stays.
void CancelRoster(ScoringState& state) {
    GameRecord& game = state.currentGame;
    if (state.gameMode == GAME_MODE::SetFielders) return;
    if (state.gameMode == GAME_MODE::GetSubFielder) return SetMode(state, GAME_MODE::PlayBall);
    if (IsInterlude(state.gameMode) && getCurrentAtBat(game).Batter) return EndInterlude(state);
    // The at-bat that is left behind gets its batter when it is reached again.
    if (!getCurrentAtBat(game).Batter && game.DisplayAtBatIndex > 1)
        ShowAtBat(game, game.DisplayAtBatIndex - 1);
    AskForBatterIfMissing(state);
}

// Steps round the field in either direction. Adding places keeps the remainder from going
// negative: with ten places, one step back from 1 gives (0 - 1 + 10) % 10 + 1 = 10, and one step
// on from 10 gives 1. A step back of more than places would break this.
void StepPositionToFill(ScoringState& state, int step) {
    POSITION& position = state.roster->positionToFill;
    const int places = Count(kFieldPositions);
    position = Nth(kFieldPositions, (NumberOf(position) - 1 + step + places) % places + 1);
}

// Nothing is filled until the scorer agrees. The answer comes through a callback holding a
// reference to state, which must therefore outlive the question.
void onAutoFill(ScoringState& state) {
    AskScorer(state,
              "Auto Fill will fill starter positions with the first player encountered in your roster with a "
              "matching position.   "
              "If a position is not in your roster, a player will be created for you for the first 9 "
              "fielding positions.  You can rename the autofill players once in the field.  Ok to proceed?",
              [&state] {
                  AutoFillFielders(state.currentGame);
                  AutoSave(state);
              });
}

void onEndOfLineup(ScoringState& state) {
    if (!EndLineup(state.currentGame)) {
        return state.services.alerts.Tell("You must have at least 1 batter before you can end the lineup.");
    }
    state.batterLabelIsTight = true;
    AskForBatterIfMissing(state);
}

// Switching on only sets the flag, which ChooseBatter hands to AddBatter with the next man.
// Switching off also drops the designated hitter from the batting team.
void onDHSwitch(ScoringState& state) {
    bool& isOn = state.roster->nextBatterIsDH;
    isOn = !isOn;
    if (!isOn) DropDesignatedHitter(getCurrentOffensiveTeam(state.currentGame));
}

void AddNewPlayerToRoster(ScoringState& state, const PlayerRecord& player) {
    // Every report would make the two one man; the panel keeps what was typed.
    if (const PlayerRecord* teammate = RosterTwin(rosterTeam(state).Players, player))
        return state.services.alerts.Tell(AlreadyOnTeam(*teammate));
    // Appending leaves the numbers of the existing players unchanged.
    RosterPlayers(state).push_back(player);
    CloseAddPlayerPanel(state);
}

void CloseAddPlayerPanel(ScoringState& state) { state.gameMode = state.roster->purpose; }

}  // namespace tallyvane
