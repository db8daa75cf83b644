#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game_record.h"
#include "scoring/input/scoring_state.h"

// Where things lie on the scoring screen, in content units, and so what a touch means. The drawing takes
// its places from here too.
namespace tallyvane {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // The edges count.
    constexpr bool hit(Point p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    bool operator==(const Box&) const = default;
};

// The pitch pad: two strikes, then three balls. The boxes are drawn a little larger than they count.
inline constexpr int kStrikeBoxes = 2;
inline constexpr std::array countBoxes{
    Box{fieldLeft + 260, 0, 23, 23},  Box{fieldLeft + 260, 25, 23, 23}, Box{fieldLeft + 285, 0, 23, 23},
    Box{fieldLeft + 285, 25, 23, 23}, Box{fieldLeft + 285, 50, 23, 23},
};

// First, second, third, home.
inline constexpr std::array baseTargets{
    Box{fieldLeft + 187, 187, 20, 20},
    Box{fieldLeft + 145, 147, 20, 20},
    Box{fieldLeft + 102, 188, 20, 20},
    Box{fieldLeft + 148, 237, 20, 20},
};

inline constexpr Box rbiArea{fieldLeft, 30, 35, 20};
inline constexpr Box earnedRunArea{fieldLeft, 42, 35, 20};

// A label is placed by the middle of its top edge.
inline constexpr double kLabelTypeSize = 8;

// A longer text is shown shortened, and the rest of it, which is not seen, takes no touch.
inline constexpr double kWidestLabel = 72;

// Pitcher to designated hitter.
inline constexpr std::array<Point, kLabelledPositions> positionLabels{{
    {fieldLeft + 156, 185},
    {fieldLeft + 156, 252},
    {fieldLeft + 235, 180},
    {fieldLeft + 199, 140},
    {fieldLeft + 78, 180},
    {fieldLeft + 112, 140},
    {fieldLeft + 65, 98},
    {fieldLeft + 155, 53},
    {fieldLeft + 245, 98},
    {fieldLeft + 120, 110},
    {fieldLeft + 45, kContentHeight - 110},
}};

// First to third.
inline constexpr std::array<Point, 3> runnerLabels{
    {{fieldLeft + 228, 162}, {fieldLeft + 156, 120}, {fieldLeft + 80, 162}}};

// Whom the label of a position names; a placeholder when it names nobody.
PlayerId LabelledFielder(const GameRecord& game, POSITION position);

// "#12 Smith"; the position's name when it is empty; "" when it has been removed.
std::string PositionLabelText(const ScoringState& state, POSITION position);

// "#12 Smith"; "" when the base is free.
std::string RunnerLabelText(const GameRecord& game, int base);

// What a touch hits. Boxes and bases count from 1.
std::optional<int> CountBoxAt(Point point);
std::optional<int> BaseAt(Point point);
std::optional<int> RunnerLabelAt(const ScoringState& state, Point point);

// Position labels can overlap, and each lies over those that come after it: the touch names the one on top,
// among the labels from the pitcher's up to the given one.
std::optional<POSITION> PositionLabelAt(const ScoringState& state, Point point,
                                        POSITION last = POSITION::DesignatedHitter);

// The line score, in the content of its strip: the team names, then a column for each inning.
inline constexpr double kLineScoreLeft = 192;
inline constexpr double kLineScoreColumnWidth = 18;
inline constexpr double kTeamNameTypeSize = 10;

// The width of the wider team name.
double nameColumnWidth(const ScoringState& state);

}  // namespace tallyvane
