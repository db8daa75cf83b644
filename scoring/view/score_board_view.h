#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scoring/input/tap_targets.h"

namespace tallyvane {

// An inning, or the runs, hits or errors of the game.
struct ScoreColumn {
    std::string header;
    int visitor = 0;
    int home = 0;
    bool visitorOnShow = false;  // the half whose at-bat is on the field
    bool homeOnShow = false;

    bool operator==(const ScoreColumn&) const = default;
};

// The two pages of the strip: the play-by-play of the half on show, and the line score.
struct ScoreBoardView {
    std::string playByPlay;
    std::string visitor;
    std::string home;
    double nameColumnWidth = 0;
    std::vector<ScoreColumn> columns;
    std::optional<Box> pressed;  // in the strip's content

    bool operator==(const ScoreBoardView&) const = default;
};

ScoreBoardView DrawScoreBoard(const ScoringState& state);

}  // namespace tallyvane
