#pragma once

#include <utility>

#include "core/baseball.h"

// Game files store the length of some lists beside them. These keep the two in step.
namespace tallyvane {

inline void Recount(AtBatRecord& atBat) {
    atBat.ActionCount = Count(atBat.Actions);
    atBat.NumberOfFielders = Count(atBat.Fielders);
    atBat.NumberOfOnBaseFielders = Count(atBat.OnBaseFielders);
}

inline void Recount(HalfInningRecord& half) {
    half.NumberOfBatters = Count(half.Batters);
    half.NumberOfFielders = Count(half.Fielders);
}

inline void AppendBatter(HalfInningRecord& half, LineupEntry entry) {
    half.Batters.push_back(std::move(entry));
    Recount(half);
}

inline void AppendFielder(HalfInningRecord& half, LineupEntry entry) {
    half.Fielders.push_back(std::move(entry));
    Recount(half);
}

}  // namespace tallyvane
