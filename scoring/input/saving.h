#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scoring/input/scoring_state.h"

// How a game comes onto the scoring screen, and how it gets to the disk.
namespace tallyvane {

// What the game-details screen hands on.
struct GameSetup {
    std::optional<GameRecord> game;  // absent for a new game
    std::optional<std::string> HomeFileName;
    std::optional<std::string> VisitorFileName;
    std::optional<GameInfoRecord> GameInfo;
};

// The first thing to be done with a new ScoringState.
void SetupGame(ScoringState& state, GameSetup setup);

// When the scorer wants it. A failure is told once, and again only after a save has succeeded.
void AutoSave(ScoringState& state);

// These tell the scorer when they fail, and why.
[[nodiscard]] bool saveGame(ScoringState& state, const std::string& fileName);
void saveTeamAs(ScoringState& state, Side side, const std::string& fileName);

// Whether a name that the scorer typed can be given to a file; he is told when it cannot. Nor can one of
// nothing but blanks: its row in a list of files would look empty.
[[nodiscard]] bool AcceptFileName(ScoringState& state, std::string_view name);

void CreateRestorationPoint(ScoringState& state, const std::string& name);

}  // namespace tallyvane
