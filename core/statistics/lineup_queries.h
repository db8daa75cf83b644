#pragma once

#include <optional>
#include <vector>

#include "core/game_record.h"

// Who was in the game when, read from a half's lineup histories. At-bats count from 1.
namespace tallyvane {

// A half-inning and its place in the game.
struct HalfInGame {
    const HalfInningRecord& record;
    int inning = 1;
    bool topHalf = true;
};

// Who held the position at that at-bat, or the position placeholder. Only the first tells a change made
// in the top half of the inning from one made in its bottom half; the second is what it falls back on.
LineupEntry GetFielderCount(const HalfInGame& half, int atBatIndex, POSITION position);
LineupEntry GetFielder(const HalfInGame& half, int atBatIndex, POSITION position);

// Also at an at-bat that the half no longer has, which was dropped for having no action of its own.
LineupEntry GetCatcher(const HalfInGame& half, int atBatIndex);

// The pitchers who came in while the half's at-bat of that index was on show, in the order in which they
// came.
std::vector<LineupEntry> PitchersWhoCameIn(const HalfInGame& half, int atBatIndex);

// Who was pitching, by a runner's event, while the half's at-bat of that index was on show, which was dropped
// for having no action of its own: slot 0 is the one who pitched the at-bat before, slot n the n-th who came
// in during it.
std::optional<FielderRef> PitcherOfDroppedAtBat(const HalfInGame& half, int atBatIndex, int slot);

// The at-bat during which the player of the n-th at-bat was put out.
int AtBatOfOut(const AtBatRecord& atBat, int n);

// The outs made in the half while the n-th entry of its Fielders held its position.
int TimeFielderPlayed(const HalfInGame& half, int n);

bool BatterPlayedThisInning(const HalfInGame& half, const LineupEntry& entry);

// Whether the n-th entry of the fielding half's Fielders took part in the inning, in either half.
bool FielderPlayedThisInning(const HalfInningRecord& battingHalf, const HalfInGame& fieldingHalf, int n);

bool PitcherPitchedThisInning(const HalfInningRecord& half, const NumberOrText& name);

}  // namespace tallyvane
