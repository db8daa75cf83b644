#pragma once

#include <vector>

#include "scoring/input/scoring_state.h"

// The roster list with its toolbars and the add-player panel. All but the openers need an open roster.
namespace tallyvane {

// Enters a mode in which a player is chosen, with the roster of the team concerned.
void ShowRosterList(ScoringState& state, GAME_MODE purpose);
inline void setFielders(ScoringState& state) { ShowRosterList(state, GAME_MODE::SetFielders); }

// The first place in the field that is empty and has not been removed.
std::optional<POSITION> FirstOpenPosition(const ScoringState& state);

// Closes any roster; the prompt for the batter follows when the at-bat on show has none, else PlayBall.
void AskForBatterIfMissing(ScoringState& state);

// The prompt for the fielders when nobody pitches to the at-bat on show, else PlayBall: on taking up a game
// that may have been left while its fielders were being set. A game whose pitcher was named, or whose
// pitcher's place was removed, plays on as the scorer left it, even with another place open.
void AskForFieldersIfNoPitcher(ScoringState& state);

// On entering a half: the prompt for the fielders when a place in the field is open, else the prompt for
// the batter when he is missing, else PlayBall.
void AskForFieldersOrBatter(ScoringState& state);

// Whether the batting team has its designated hitter in the order, so that "DH ?" has nothing to ask.
bool LineupHasDesignatedHitter(const GameRecord& game);

const TeamRecord& rosterTeam(const ScoringState& state);

// The players who may be chosen, by their numbers in rosterTeam's Players; one for each row from 1.
std::vector<int> ListedPlayers(const ScoringState& state);

void onRowTouchRoster(ScoringState& state, int row);
void onDeleteFromRoster(ScoringState& state, int row);

// A touch outside the roster.
void CancelRoster(ScoringState& state);

void StepPositionToFill(ScoringState& state, int step);
void onAutoFill(ScoringState& state);
void onEndOfLineup(ScoringState& state);
void onDHSwitch(ScoringState& state);

void AddNewPlayerToRoster(ScoringState& state, const PlayerRecord& player);
void CloseAddPlayerPanel(ScoringState& state);

}  // namespace tallyvane
