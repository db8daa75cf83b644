/*
 * Moves the display between at-bats and half innings, and handles touches on the line score. Steps
 * back, jumps to an inning and deletions go through MoveDisplay, which compares the display before
 * and after to choose the next mode. Going forward takes its own path, through NextBatter or
 * AdvanceHalfInning, because it may also tweet, save or create a restoration point. How long a
 * press lasted chooses between a small step and a larger one, so pressStartTime must be set when
 * the press begins.
 */
#include "scoring/input/navigation.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/deletion.h"
#include "scoring/book/innings.h"
#include "scoring/input/roster.h"
#include "scoring/input/saving.h"
#include "scoring/input/tweets.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

// Differences of the clock's whole seconds.
constexpr std::time_t kHoldForHalfInning = 2;
// A press that begins in second 10 and ends in second 11 counts as held, even if less than a full
// second passed between them.
constexpr std::time_t kHoldOnLineScore = 1;

// A request for fielders or a batter stands as long as the display stays where it is. Another half that is
// shown asks for the fielders while nobody has been named to pitch in it, as on taking up a game.
void MoveDisplay(ScoringState& state, auto move) {
    GameRecord& game = state.currentGame;
    const auto half = [&] { return std::pair(game.DisplayInningIndex, game.TopHalf); };
    const auto halfBefore = half();
    // Both positions are copied before the move, because it changes the game in place.
    const int atBatBefore = game.DisplayAtBatIndex;
    move(game);
    if (half() != halfBefore) return AskForFieldersIfNoPitcher(state);
    if (game.DisplayAtBatIndex != atBatBefore || !IsSettingUp(state.gameMode)) SetMode(state, PlayBall);
}

// Steps on only from an at-bat that has a batter. From at-bat 4 it shows 5, and if 5 has no batter
// yet the roster opens and neither the label nor the save is reached. Pressing again on an empty
// at-bat therefore adds no further one.
void NextBatter(ScoringState& state) {
    GameRecord& game = state.currentGame;
    if (getCurrentAtBat(game).Batter) {
        if (state.twitterEnabled) TweetCurrentScreen(state);
        ShowAtBat(game, game.DisplayAtBatIndex + 1);
    }
    if (!getCurrentAtBat(game).Batter) return ShowRosterList(state, SetBatter);
    state.batterLabelIsTight = true;
    AutoSave(state);
}

void AdvanceHalfInning(ScoringState& state) {
    GameRecord& game = state.currentGame;
    const int shown = game.DisplayAtBatIndex;
    DropEmptyAtBats(game);
    // Dropping can leave the old index past the end: with at-bat 5 on show and 4 left, at-bat 4 is
    // shown and the tweet below is skipped.
    ShowAtBat(game, std::min(shown, Count(getCurrentHalfInning(game).AtBats)));
    // The picture would be that of an at-bat that has just been dropped.
    if (state.twitterEnabled && game.DisplayAtBatIndex == shown) TweetCurrentScreen(state);
    // Taken before the display moves on, so the label names the half that is ending.
    if (state.services.rules.AutoRestorationPts)
        CreateRestorationPoint(state, HalfInningName(game) + " Inning [auto]");

    ShowNextHalfInning(game);
    state.batterLabelIsTight = false;
    AskForFieldersOrBatter(state);
}

void PlayOnPastLastOut(ScoringState& state) {
    // Innings count from 1, so equality means that the last recorded inning is on show and at-bats
    // can still be added.
    if (state.currentGame.DisplayInningIndex == Count(state.currentGame.Innings)) return NextBatter(state);
    state.services.alerts.Tell(
        "AtBats have already been scored in the next inning.  You'll have to delete this inning via the Menu "
        "Bar to add additional AtBats to the current inning.");
}

void OfferMoveTo(ScoringState& state, int inning, bool topHalf) {
    const InningRecord* target = FindNth(state.currentGame.Innings, inning);
    // An inning not yet recorded, or a half without at-bats, is passed over without a question.
    if (target == nullptr || HalfOf(*target, topHalf).AtBats.empty()) return;
    AskScorer(state, fmt::format("Move to {} of the {} ?", topHalf ? "top" : "bottom", Ordinal(inning)),
              [&state, inning, topHalf] {
                  state.batterLabelIsTight = false;
                  MoveDisplay(state, [&](GameRecord& game) {
                      DropEmptyAtBats(game);
                      ShowEndOfHalfInning(game, inning, topHalf);
                  });
              });
}

// The team name or the inning's cell at a point of the line score.
std::optional<Highlight> LineScorePartAt(const ScoringState& state, Point point) {
    if (point.x <= kLineScoreLeft || point.y <= 10 || point.y >= 52) return std::nullopt;
    const double firstCell = kLineScoreLeft + nameColumnWidth(state) + 7.5;
    if (point.x < firstCell) return {{Highlight::Kind::TeamName, 0, point.y < 32}};
    // Cells count from 1: a point 2.5 columns to the right of firstCell gives floor(2.5) + 1 =
    // inning 3.
    const int inning = static_cast<int>(std::floor((point.x - firstCell) / kLineScoreColumnWidth)) + 1;
    if (inning > Count(state.currentGame.Innings)) return std::nullopt;
    return {{Highlight::Kind::InningCell, inning, point.y <= 29}};
}

}  // namespace

void onNext(ScoringState& state) {
    if (IsSettingUp(state.gameMode)) return;
    SetMode(state, PlayBall);
    const int outs = state.services.rules.OutsPerInning;
    // With enough outs at the end of the half the scorer is asked, and a refusal plays on. In
    // other cases a long press advances without a question and a short one goes to the next
    // batter.
    if (ShowsLastAtBatOfHalf(state.currentGame) && getCurrentHalfInningOuts(state.currentGame) >= outs) {
        AskScorer(
            state, fmt::format("{} Outs, Advance to Next Half Inning ?", outs),
            [&state] { AdvanceHalfInning(state); }, [&state] { PlayOnPastLastOut(state); });
    } else if (SecondsHeld(state) >= kHoldForHalfInning) {
        AdvanceHalfInning(state);
    } else {
        NextBatter(state);
    }
}

void onPrev(ScoringState& state) {
    MoveDisplay(state, [&state](GameRecord& game) {
        // The half before the bottom of 3 is the top of 3, and before the top of 3 it is the
        // bottom of 2. The top of 1 gives 0, so a long press there falls through to a single
        // at-bat step.
        const int inningBefore = game.DisplayInningIndex - (game.TopHalf ? 1 : 0);
        if (SecondsHeld(state) >= kHoldForHalfInning && inningBefore >= 1) {
            ShowEndOfHalfInning(game, inningBefore, !game.TopHalf);
            state.batterLabelIsTight = false;
        } else if (game.DisplayAtBatIndex > 1) {
            ShowAtBat(game, game.DisplayAtBatIndex - 1);
            state.batterLabelIsTight = true;
        }
    });
}

void onDeleteLastHalf(ScoringState& state) {
    const GameRecord& game = state.currentGame;
    // The question names the last half recorded, which need not be the one on show; MoveDisplay
    // then reacts to whether the display changed.
    AskScorer(state,
              fmt::format("Delete the {} Inning ?", HalfInningName(Count(game.Innings), LastHalfIsTop(game))),
              [&state] {
                  state.batterLabelIsTight = false;
                  MoveDisplay(state, DeleteLastHalfInning);
              });
}

void statViewListener(ScoringState& state, const LineScoreTouch& touch) {
    const std::optional<Highlight> part = LineScorePartAt(state, touch.point);
    if (touch.phase == TouchPhase::Began) state.pressStartTime = state.services.clock.Now();
    if (IsOneOf(touch.phase, TouchPhase::Began, TouchPhase::Moved)) state.highlight = part;
    // The part under the finger as it lifts is the one acted on, not the one where the press
    // began. Lifting outside the line score does nothing.
    if (touch.phase != TouchPhase::Ended || !part || SecondsHeld(state) < kHoldOnLineScore) return;
    if (part->kind == Highlight::Kind::InningCell) return OfferMoveTo(state, part->number, part->topRow);
    SetMode(state, part->topRow ? RenameVisitor : RenameHome);
}

}  // namespace tallyvane
