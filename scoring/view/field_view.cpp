/*
 * Builds the view of the field as plain values and leaves the scoring state unchanged.
 * DrawCurrentAtBat sets the simple fields first, then fills in the position labels, the runners
 * and the pitcher's lines. Label texts and places come from the tap targets, so what is drawn
 * matches what a touch hits.
 */
#include "scoring/view/field_view.h"

#include <fmt/core.h>

#include "core/line_score.h"
#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/runners.h"
#include "scoring/input/input.h"

namespace tallyvane {
namespace {

using Kind = Highlight::Kind;

constexpr int kMostOutsShown = 3;
constexpr double kRunnerAboveBase = 8;

// Without a highlight the comparison is false. Kinds that carry no number, such as RBIs, are
// compared with 0.
bool IsPressed(const ScoringState& state, Kind kind, int number = 0) {
    return state.highlight == Highlight{kind, number};
}

LabelView PositionLabel(const ScoringState& state, int position) {
    return {PositionLabelText(state, static_cast<POSITION>(position)), Nth(positionLabels, position),
            IsPressed(state, Kind::Position, position)};
}

RunnerView RunnerAt(const ScoringState& state, int base) {
    const GameRecord& game = state.currentGame;
    const Box& target = Nth(baseTargets, base);
    // For first base the figure stands at fieldLeft + 197, 179: the middle of a box 20 wide that
    // begins at fieldLeft + 187, and 8 above its top at 187. A free base has no at-bat index, so
    // isBatter is false there.
    return {
        .label = {RunnerLabelText(game, base), Nth(runnerLabels, base), IsPressed(state, Kind::Runner, base)},
        .figure = {target.x + target.width / 2, target.y - kRunnerAboveBase},
        .isBatter = RunnerOn(game, base) == game.DisplayAtBatIndex,
    };
}

void UpdateCurrentPitcherStats(FieldView& view, const ScoringState& state) {
    const FielderRef pitcher = PitcherOnShow(state.currentGame);
    // An absent name leaves both lines empty. A placeholder goes on and gets its pitch counts,
    // under "#?" in place of a number.
    if (pitcher.Name.IsAbsent()) return;
    view.pitcher = FielderPresent(pitcher)
                       ? fmt::format("Pitcher: #{} {}", pitcher.UniformNumber.Text(), pitcher.Name.Text())
                       : fmt::format("Pitcher: #? {}", Position2String(POSITION::Pitcher));
    const PitchCountLine line = GetPitcherStats(state.currentGame, pitcher, state.services.rules);
    view.pitchCounts = fmt::format("PC: {}, Ks: {}, BBs: {}, TS: {}, TB: {}", line.PC, line.StrikeOuts,
                                   line.Walks, line.Strikes, line.Balls);
}

std::string BatterLabel(const ScoringState& state) {
    const std::optional<LineupEntry>& batter = getCurrentAtBat(state.currentGame).Batter;
    if (!batter) return "Batter ???";
    // Slot 3 gives "3_ #12, Smith", or "3_ #12,Smith" when the label is tight.
    return fmt::format("{}_ #{},{}{}", state.currentGame.SelectedBattingSlot, batter->UniformNumber.Text(),
                       state.batterLabelIsTight ? "" : " ", batter->Name.Text());
}

}  // namespace

FieldView DrawCurrentAtBat(const ScoringState& state) {
    // A half with 4 outs shows 3, and a highlight of another kind leaves pressedBase at 0.
    FieldView view{
        .marks = MarksOf(getCurrentHalfInning(state.currentGame), state.currentGame.DisplayAtBatIndex,
                         state.services.rules),
        .outs = std::min(getCurrentHalfInningOuts(state.currentGame), kMostOutsShown),
        .batter = BatterLabel(state),
        .tweetsOn = state.twitterEnabled,
        .controlsAct = FieldControlsAct(state),
        .pressedBase = state.highlight && state.highlight->kind == Kind::Base ? state.highlight->number : 0,
        .rbisPressed = IsPressed(state, Kind::RBIs),
        .earnedRunPressed = IsPressed(state, Kind::EarnedRun),
    };
    // n is both the place in the array and the POSITION value, so the order of positionLabels must
    // follow that enumeration.
    for (int n = 1; n <= Count(view.positions); ++n) Nth(view.positions, n) = PositionLabel(state, n);
    for (int base = 1; base <= Count(view.runners); ++base) Nth(view.runners, base) = RunnerAt(state, base);
    UpdateCurrentPitcherStats(view, state);
    return view;
}

}  // namespace tallyvane
