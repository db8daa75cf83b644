#pragma once

#include <vector>

#include "core/game_record.h"

// Who handled the ball, and who is charged with an error. An at-bat is named by its index in the half on
// show, a fielder by the position that he holds.
namespace tallyvane {

// The next fielder on the ball's way. His credit comes with CreditFielders.
void AddOutFielder(GameRecord& game, int atBatIndex, POSITION position);
void RemoveLastOutFielder(AtBatRecord& atBat);

// The positions added so far that still wait for their credit.
std::vector<POSITION> UncreditedFielders(const AtBatRecord& atBat);

// Gives the fielders of an out their put-outs and assists.
void CreditFielders(AtBatRecord& atBat);

// The fielder whose throw was good before the error.
void AddAssist(GameRecord& game, int atBatIndex, POSITION position);

// The error on which the batter or runner reached the base that he now holds.
void ChargeError(GameRecord& game, int atBatIndex, POSITION position);
void SetErrorType(AtBatRecord& atBat, ERROR_TYPE kind);

// An error that extended the at-bat on show, such as a dropped foul pop.
void ChargeOtherError(GameRecord& game, POSITION position);
void SetOtherErrorType(AtBatRecord& atBat, ERROR_TYPE kind);

}  // namespace tallyvane
