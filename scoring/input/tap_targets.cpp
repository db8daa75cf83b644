/*
 * Turns a point on the scoring screen into what lies there, and the game state into the text of
 * the labels. The label texts feed the hit tests: a label is measured by its current string, so a
 * change to the wording also changes what a touch can reach. Lookups answer with a number or
 * position counted from 1, or with nothing on a miss.
 */
#include "scoring/input/tap_targets.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/runners.h"

namespace tallyvane {
namespace {

std::string LabelOf(const PlayerId& player) {
    return fmt::format("#{} {}", player.UniformNumber.Text(), player.Name.Text());
}

// The search runs in order and the first match wins, so a point inside two boxes would go to the
// lower number.
std::optional<int> FirstHit(const auto& boxes, Point point) {
    for (int n = 1; n <= Count(boxes); ++n) {
        if (Nth(boxes, n).hit(point)) return n;
    }
    return std::nullopt;
}

// A label takes touches on what it shows, and up to half its height above it.
bool HitsLabel(const ScoringState& state, Point place, const std::string& text, Point point) {
    // Since edges count, a box of no width could still be hit along its centre line.
    if (text.empty()) return false;
    const auto [textWidth, height] = state.services.textMetrics.Measure(text, kLabelTypeSize);
    const double width = std::min(textWidth, kWidestLabel);
    // With the place at y 185 and a height of 10 the box runs from 180 to 195; a text 100 wide
    // counts as 72, 36 to either side.
    return Box{place.x - width / 2, place.y - height / 2, width, height * 1.5}.hit(point);
}

}  // namespace

PlayerId LabelledFielder(const GameRecord& game, POSITION position) {
    if (position == POSITION::Pitcher) return PitcherOnShow(game);
    return getCurrentFielder(game, position);
}

std::string PositionLabelText(const ScoringState& state, POSITION position) {
    const PlayerId player = LabelledFielder(state.currentGame, position);
    if (FielderPresent(player)) return LabelOf(player);
    return IsRemoved(state, position) ? "" : std::string(Position2String(position));
}

std::string RunnerLabelText(const GameRecord& game, int base) {
    const std::optional<int> runner = RunnerOn(game, base);
    return runner ? LabelOf(getAtBat(game, *runner).Runner.value_or(LineupEntry{})) : "";
}

std::optional<int> CountBoxAt(Point point) { return FirstHit(countBoxes, point); }

std::optional<int> BaseAt(Point point) { return FirstHit(baseTargets, point); }

std::optional<int> RunnerLabelAt(const ScoringState& state, Point point) {
    for (int base = 1; base <= Count(runnerLabels); ++base) {
        if (HitsLabel(state, Nth(runnerLabels, base), RunnerLabelText(state.currentGame, base), point))
            return base;
    }
    return std::nullopt;
}

std::optional<POSITION> PositionLabelAt(const ScoringState& state, Point point, POSITION last) {
    // Counting up from the pitcher is what makes the topmost of two overlapping labels win.
    for (int n = 1; n <= NumberOf(last); ++n) {
        const auto position = static_cast<POSITION>(n);
        if (HitsLabel(state, Nth(positionLabels, n), PositionLabelText(state, position), point))
            return position;
    }
    return std::nullopt;
}

double nameColumnWidth(const ScoringState& state) {
    const auto widthOf = [&](const TeamRecord& team) {
        return state.services.textMetrics.Measure(team.TeamInfo.TeamName, kTeamNameTypeSize).width;
    };
    return std::max(widthOf(state.currentGame.Home), widthOf(state.currentGame.Visitor));
}

}  // namespace tallyvane
