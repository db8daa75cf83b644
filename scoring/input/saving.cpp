/*
 * Brings a game onto the scoring screen and writes games, teams and restoration points out.
 * Everything written of a game passes through GameToWrite, which picks the game as it stood before
 * an unfinished play and brings its stored extras up to date. Automatic and requested saves share
 * one write path and differ in how often they report a failure. SetupGame has to run before the
 * rest, since it fills the game that they write.
 */
#include "scoring/input/saving.h"

#include <fmt/core.h>

#include "core/line_score.h"
#include "core/record_json.h"
#include "scoring/book/innings.h"
#include "scoring/input/roster.h"

namespace tallyvane {
namespace {

// A new game gets a team in every case. A missing name, or a name with no file behind it, gives
// the default team silently; only a file that exists but cannot be read is reported, so that the
// scorer knows why other players appear.
TeamRecord TeamOrDefault(ScoringState& state, const std::optional<std::string>& fileName, Side side) {
    const Folder& documents = state.services.documents;
    std::optional<TeamRecord> team = fileName ? ReadTeam(*fileName, documents) : std::nullopt;
    if (team) return std::move(*team);
    team = DefaultTeam(side);
    if (fileName && documents.Holds(*fileName)) {
        state.services.alerts.Tell(UnreadableFileNotice(
            *fileName, documents, fmt::format("the team {} plays instead", team->TeamInfo.TeamName),
            "It stays as it is."));
    }
    return std::move(*team);
}

// Half a play is not written: a game taken up again would ask nothing about the rest of it.
const GameRecord& GameToWrite(ScoringState& state) {
    // PlayIsOpen is true only when beforePlay is set, so the dereference holds. The chosen game is
    // modified before it is returned: removed positions live in the state, and without this copy
    // they would be missing from the file.
    GameRecord& game = PlayIsOpen(state) ? *state.beforePlay : state.currentGame;
    game.fielderNameBoxes = state.removedPositions;
    ComputeRHELOB(game, state.services.rules);
    return game;
}

Result<> WriteGame(ScoringState& state, const std::string& fileName) {
    Result<> written = state.services.documents.Write(fileName, EncodeGame(GameToWrite(state)));
    // Any successful write ends the silence about failures, including one the scorer asked for
    // under another name.
    if (written) state.autoSaveFailing = false;
    return written;
}

// The reason names the file.
void TellNotSaved(ScoringState& state, std::string_view kind, const Result<>& failed) {
    state.services.alerts.Tell(fmt::format("Unable to save the {} file.  {}", kind, failed.Reason()));
}

// In the scorer's words; empty for a name that a file can have.
std::string FileNameFault(std::string_view name) {
    // An empty name lands here too, since the search finds no character other than a blank.
    if (name.find_first_not_of(' ') == std::string_view::npos) return "Please enter a file name.";
    if (IsPlainFileName(name)) return "";
    const bool hasSlash = name.find_first_of("/\\") != std::string_view::npos;
    return fmt::format("\"{}\" cannot be a file name.  Please type {}.", name,
                       hasSlash ? "a name without slashes" : "another name");
}

}  // namespace

void SetupGame(ScoringState& state, GameSetup setup) {
    GameRecord& game = state.currentGame;
    if (setup.game) {
        game = std::move(*setup.game);
        ResumeGame(game);
        // Must come before the prompt is chosen: AskForFieldersIfNoPitcher treats a removed
        // pitcher's place as needing nobody, and would otherwise ask for fielders.
        state.removedPositions = game.fielderNameBoxes.value_or(RemovedPositions{});
        AskForFieldersIfNoPitcher(state);
    } else {
        game = NewGame(TeamOrDefault(state, setup.HomeFileName, Side::HOME),
                       TeamOrDefault(state, setup.VisitorFileName, Side::VISITOR));
        SetMode(state, GAME_MODE::SetFielders);
    }
    // Replaces the details in both cases, so those of a resumed game give way to what the setup
    // hands on, even if that is empty.
    game.GameInfo = std::move(setup.GameInfo);
    Redraw(state);
}

void AutoSave(ScoringState& state) {
    if (!state.services.rules.AutoSave) return;
    const Result<> written = WriteGame(state, state.gameFileName);
    // The exchange runs only after a failure. The first finds false and tells the scorer, the
    // second finds true and keeps quiet, until WriteGame clears the flag.
    if (!written && !std::exchange(state.autoSaveFailing, true)) TellNotSaved(state, "game", written);
}

bool saveGame(ScoringState& state, const std::string& fileName) {
    const Result<> written = WriteGame(state, fileName);
    if (!written) TellNotSaved(state, "game", written);
    return static_cast<bool>(written);
}

// Takes the team from the current game even while a play is open, unlike a game save.
void saveTeamAs(ScoringState& state, Side side, const std::string& fileName) {
    const Result<> written =
        state.services.documents.Write(fileName, EncodeTeam(TeamOf(state.currentGame, side)));
    if (!written) TellNotSaved(state, "team", written);
}

bool AcceptFileName(ScoringState& state, std::string_view name) {
    const std::string fault = FileNameFault(name);
    if (!fault.empty()) state.services.alerts.Tell(fault);
    return fault.empty();
}

// Callers run this before they change the game. A failure is only told, and the change that
// follows goes ahead without a point to return to. During an open play the point holds the game
// before that play.
void CreateRestorationPoint(ScoringState& state, const std::string& name) {
    if (const Result<> written = state.restorePoints.Create(name, GameToWrite(state)); !written) {
        state.services.alerts.Tell(
            fmt::format("Unable to make the restoration point {}.  {}", name, written.Reason()));
    }
}

}  // namespace tallyvane
