#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_record.h"
#include "core/league_options.h"

namespace tallyvane {

struct CountBox {
    bool filled = false;
    int pitchNumber = 0;  // the pitch's place in the at-bat; 0: none

    bool operator==(const CountBox&) const = default;
};

enum class StrikeOutMark : std::uint8_t { None, Swinging, Looking };

// What a scorer draws for one at-bat. The field, the history cards and the score sheet each say where.
// An empty text is no mark.
struct AtBatMarks {
    std::array<CountBox, 2> strikes;  // this many, whatever the league's rules
    std::array<CountBox, 3> balls;

    int basesRun = 0;       // the base paths from home up to this base; at 4 with the mark of a run
    std::string largeCode;  // how he reached base, or how he was put out before he did
    // The paths from first, second and third base: how he went on, or how he was put out there.
    std::array<std::string, 3> pathCodes;

    std::optional<int> outNumber;  // present when he is out
    StrikeOutMark strikeOut = StrikeOutMark::None;
    std::string fielders;            // "6-4-3"
    std::optional<int> putOutAfter;  // 0 to 3: the put-out mark lies on the path from this base

    std::string rbis;       // "RBIs: 2"
    std::string earnedRun;  // "ER" or "UE"
    std::optional<HitLocation> hitTo;

    bool operator==(const AtBatMarks&) const = default;
};

// The marks of the half's n-th at-bat.
AtBatMarks MarksOf(const HalfInningRecord& half, int n, const LeagueOptions& rules);

}  // namespace tallyvane
