#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scorer.h"

// Tables of plays: each row is a script for a Scorer, and what one look at the game then shows.
namespace tallyvane {

using Look = std::function<std::string(Scorer&)>;

struct Case {
    std::string script;  // follows "start"
    std::string expected;
};

void ExpectCases(const Look& look, const std::vector<Case>& cases, LeagueOptions rules = {});

// The at-bats of the half on show, between bars. Each has as much as applies of:
//   V1/V10            the batter, and another who runs for him
//   1-2               balls and strikes
//   Single@3          how he got on, and his base; then ">StolenBase" for each leg
//   E6:Bobble         an error on his way; X for one that extended the at-bat, D for a dropped third strike
//   GroundOut#1 6a-3p the out, its number and its fielders: a for an assist, p for a put-out, n for neither
//   ER, UE, RBI2, hit
std::string Half(Scorer& scorer);

// The same of the at-bat on show alone.
std::string Shown(Scorer& scorer);

// The actions of the at-bat on show, each with its balls and strikes.
std::string Log(Scorer& scorer);

// "H1..2 H10" for each at-bat of the half: the first pitcher has two actions, the second the rest. "faced H1"
// follows where the batter is charged to another than the last of them.
std::string Pitchers(Scorer& scorer);

// The events logged on a runner's at-bat while a later one was on show, each with that at-bat and its pitcher
// slot then: "1:anOut@2.1".
std::string RunnersEvents(Scorer& scorer);

// "T2.1 slot 4 V4", then "?" and the mode's number unless it is PlayBall, and "roster" if one is open.
std::string Display(Scorer& scorer);
std::string Asking(GAME_MODE mode);

// The active entries, in the last inning, in which the side differs from its first nine players, each at
// the position and in the slot of his number: "bats 3:H10 fields 1B:H10".
Look Changes(Side side);

std::string LastAlert(Scorer& scorer);
std::string RestorationNames(Scorer& scorer);

// V1 to V3 on third to first, V4 at the plate.
inline const std::string kBasesLoaded = "walk; up; walk; up; walk; up; ";

// Up to the top of the 4th, with both orders closed and V1 at the plate.
inline const std::string kThreeInnings = "side out; side out; side out; side out; side out; side out; ";

}  // namespace tallyvane
