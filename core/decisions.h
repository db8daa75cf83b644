#pragma once

#include <optional>

#include "core/game_record.h"

// The win, the save and the loss, and the pitchers they go to.
namespace tallyvane {

enum class Decision { Win, Save, Loss };

std::optional<FielderRef>& PitcherOfRecord(GameRecord& game, Decision decision);
const std::optional<FielderRef>& PitcherOfRecord(const GameRecord& game, Decision decision);

// The side whose pitchers are offered for the decision, by the runs that ComputeRHELOB has stored. In a tie
// all three go to the visitors.
Side OfferedSide(const GameRecord& game, Decision decision);

// Whether a pitcher is the one chosen: by name and number, or by name alone where the record, from an
// older file, holds no number.
bool IsChosenPitcher(const FielderRef& chosen, const NumberOrText& name, std::optional<double> number);
bool IsChosenPitcher(const FielderRef& chosen, const PlayerId& pitcher);

// The side that the pitcher of record pitched for: the one he was chosen from. A record that does not say
// is his who has had such a pitcher, and where both sides have had one, the offered side's.
Side SideOfPitcherOfRecord(const GameRecord& game, Decision decision);

}  // namespace tallyvane
