/*
 * Fills the name panel and applies what was confirmed in it. The game mode decides both the side
 * and the subject, so opening and confirming work out the same player or team as long as the mode
 * has not changed in between. Confirming then renames a player, renames a team or saves a team
 * file, and closes the panel unless a teammate already has that identity.
 */
#include "scoring/input/name_panel.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/identity.h"
#include "scoring/input/saving.h"
#include "scoring/input/tap_targets.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

bool RenamesPlayer(GAME_MODE mode) { return IsOneOf(mode, RenameFielder, RenameBatter); }

Side SideConcerned(const ScoringState& state) {
    switch (state.gameMode) {
        case RenameFielder: return SideInField(state.currentGame.TopHalf);
        case RenameBatter: return SideAtBat(state.currentGame.TopHalf);
        case RenameHome:
        case SaveHomeAs: return Side::HOME;
        default: return Side::VISITOR;
    }
}

PlayerId PlayerConcerned(const ScoringState& state) {
    if (state.gameMode == RenameFielder) return LabelledFielder(state.currentGame, state.positionToSwap);
    // An at-bat without a batter yields an empty entry, so the callers need no case of their own
    // for it.
    return getCurrentAtBat(state.currentGame).Batter.value_or(LineupEntry{});
}

void SaveTeamUnder(ScoringState& state, Side side, const std::string& name) {
    if (!AcceptFileName(state, name)) return;
    const std::string fileName = name + std::string(kTeamExtension);
    // The side and file name are captured by value because the answer may come after this function
    // has returned; the state is held by reference and must outlive the question.
    const auto save = [&state, side, fileName] { saveTeamAs(state, side, fileName); };
    if (!FileExists(fileName, state.services.documents)) return save();
    AskScorer(state, fmt::format("Okay to overwrite existing team file name : {} ?", name), save);
}

}  // namespace

NameFields InitialNameFields(const ScoringState& state) {
    if (!RenamesPlayer(state.gameMode))
        return {TeamOf(state.currentGame, SideConcerned(state)).TeamInfo.TeamName};
    const PlayerId player = PlayerConcerned(state);
    return {player.Name.Text(), player.UniformNumber.Text()};
}

void onConfirmName(ScoringState& state, const std::string& name, const std::string& number) {
    const Side side = SideConcerned(state);
    if (RenamesPlayer(state.gameMode)) {
        // The old identity is taken before anything is renamed, since it is the key by which
        // RenamePlayer finds the player.
        const PlayerId old = PlayerConcerned(state);
        const PlayerId renamed{name, number};
        if (const auto teammate = TeammateKnownAs(state.currentGame, side, old, renamed)) {
            // The panel stays, with what was typed, for another name or number.
            return state.services.alerts.Tell(AlreadyOnTeam(*teammate));
        }
        // Confirming an unchanged name and number leaves the book alone and just closes the panel.
        if (!PlayersEqual(old, renamed)) {
            RenamePlayer(state.currentGame, side, old, renamed);
            if (state.gameMode == RenameBatter) state.batterLabelIsTight = false;
        }
    } else if (IsOneOf(state.gameMode, RenameHome, RenameVisitor)) {
        TeamOf(state.currentGame, side).TeamInfo.TeamName = name;
    } else {
        SaveTeamUnder(state, side, name);
    }
    EndInterlude(state);
}

}  // namespace tallyvane
