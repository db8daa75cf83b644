/*
 * Turns touches on the scoring screen into changes of mode and of the current at-bat. A touch's
 * beginning sets the highlight or picks up the hit point, its movement drags the hit, and its end
 * carries out the action, judged by where the finger lifts and not by where it began. The mode
 * decides which areas respond, and the order of the tests decides which wins. onScreenTap is the
 * entry, and it drops the end of a touch that has already been used up.
 */
#include "scoring/input/screen_touch.h"

#include <cmath>

#include "scoring/book/cursor.h"
#include "scoring/book/plays.h"
#include "scoring/book/runners.h"
#include "scoring/input/menus.h"
#include "scoring/input/play_entry.h"
#include "scoring/input/roster.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

// A touch in this band opens the roster while the fielders are to be set.
constexpr Box kSetFieldersBand{0, 80, kContentWidth, 170};

// How near to the hit point a touch has to begin to pick it up.
constexpr double kHitPointReach = 4;

// While one of these panels or the roster hint is up, touches do nothing to the game beneath.
bool IsCovered(const ScoringState& state) {
    return IsNamePanel(state.gameMode) ||
           IsOneOf(state.gameMode, GAME_MODE::AddNewPlayerToRoster, SelectMultiOutRunner) ||
           (state.roster && state.roster->hintShown);
}

// The designated hitter has a label, but no place in the field.
std::optional<POSITION> FielderAt(const ScoringState& state, Point point) {
    // ShortField is passed as the last position to consider, which leaves the designated hitter's
    // label out.
    return PositionLabelAt(state, point, POSITION::ShortField);
}

// The label or mark that a touch in PlayBall is on.
std::optional<Highlight> MarkAt(const ScoringState& state, Point point) {
    using enum Highlight::Kind;
    // Tested in order, so a position label wins over a runner's label where they overlap. The
    // earned-run mark responds only once the batter has scored, and the RBI mark only once the
    // at-bat has a result.
    const AtBatRecord& atBat = getCurrentAtBat(state.currentGame);
    if (const auto label = PositionLabelAt(state, point)) return {{Position, NumberOf(*label)}};
    if (const auto base = RunnerLabelAt(state, point)) return {{Runner, *base}};
    if (atBat.Score && earnedRunArea.hit(point)) return {{EarnedRun}};
    if (HasResult(atBat) && rbiArea.hit(point)) return {{RBIs}};
    return std::nullopt;
}

// Only shows what lies under the finger; onTouchEnded does its own search at the lifting point. In
// PlayBall a mark takes precedence over a base.
std::optional<Highlight> HighlightAt(const ScoringState& state, Point point) {
    const GAME_MODE mode = state.gameMode;
    if (mode == PlayBall) {
        if (const auto mark = MarkAt(state, point)) return mark;
    }
    if (AsksForFielder(mode) || IsSwapPrompt(mode)) {
        if (const auto fielder = FielderAt(state, point))
            return {{Highlight::Kind::Position, NumberOf(*fielder)}};
    }
    if (mode == PlayBall || IsRunnerPrompt(mode)) {
        if (const auto base = BaseAt(point)) return {{Highlight::Kind::Base, *base}};
    }
    return std::nullopt;
}

void PlaceHit(ScoringState& state, Point point) {
    getCurrentAtBat(state.currentGame).HitTo = {point.x, point.y};
}

void onTouchBegan(ScoringState& state, Point point) {
    const std::optional<HitLocation>& hit = getCurrentAtBat(state.currentGame).HitTo;
    // The reach is a square: with the hit at (100, 100), a touch at (104, 96) picks it up and one
    // at (105, 100) does not.
    if (state.gameMode == PlayBall && hit && std::abs(point.x - hit->x) <= kHitPointReach &&
        std::abs(point.y - hit->y) <= kHitPointReach) {
        // Switched before the highlight is worked out, so that a label near the hit point does not
        // light up as if it were being tapped.
        SetMode(state, UpdateHitTo);
    }
    state.highlight = HighlightAt(state, point);
}

void onTouchMoved(ScoringState& state, Point point) {
    if (!IsPlacingHit(state.gameMode)) return;
    PlaceHit(state, point);
    // With runners on, the first movement places the hit and goes straight to the questions. With
    // the bases empty, the hit follows the finger until it lifts.
    if (state.gameMode == GetHitTo && RunnersOnBase(state.currentGame)) {
        AskAboutRunners(state);
        // Lifting this finger over a base is no answer to a question that the scorer has not yet seen.
        state.touchIsSpent = true;
    }
}

void onMarkTapped(ScoringState& state, const Highlight& mark) {
    AtBatRecord& atBat = getCurrentAtBat(state.currentGame);
    switch (mark.kind) {
        case Highlight::Kind::Position: return OpenPositionMenu(state, static_cast<POSITION>(mark.number));
        case Highlight::Kind::Runner: return OpenRunnerMenu(state, mark.number);
        case Highlight::Kind::EarnedRun: atBat.EarnedRun = !atBat.EarnedRun; return;
        // MarkAt gives no kinds but these and RBIs, so the default is the RBI mark. The callback
        // fetches the at-bat again, because the answer may come after this call has returned.
        default:
            return AskScorer(state, "Increment number of RBIs ?",
                             [&state] { CycleRBIs(getCurrentAtBat(state.currentGame)); });
    }
}

// Of each column, the first empty box takes the next pitch, and the last box all further ones.
void onCountBoxTapped(ScoringState& state, int box) {
    GameRecord& game = state.currentGame;
    const AtBatRecord& atBat = getCurrentAtBat(game);
    // Boxes are numbered through both columns, strikes first. With two balls, only box
    // kStrikeBoxes + 3 takes the next ball, as long as that box exists; a tap on an already filled
    // or a later box counts nothing.
    if (box == std::min(atBat.Strikes + 1, kStrikeBoxes)) {
        RecordStrike(game, state.services.rules);
    } else if (box == std::min(kStrikeBoxes + atBat.Balls + 1, Count(countBoxes))) {
        RecordBall(game, state.services.rules);
    }
    // A walk may have forced home the runner who is being asked about.
    if (IsRunnerPrompt(state.gameMode))
        UpdateRunners(state, state.runnerAtBatIndex, state.lastRunnerToAsk, state.gameMode);
}

void onBaseTapped(ScoringState& state, int base) {
    if (IsRunnerPrompt(state.gameMode)) return onRunnerSentTo(state, base);
    if (state.gameMode == PlayBall && IsBatterUp(getCurrentAtBat(state.currentGame))) {
        // The pick list for a base is found by arithmetic, so the modes after SMALL_LIST_START
        // must stay in the order of the bases.
        SetMode(state, static_cast<GAME_MODE>(static_cast<int>(SMALL_LIST_START) + base));
    }
}

void onTouchEnded(ScoringState& state, Point point) {
    const GAME_MODE mode = state.gameMode;
    // The touch that closes a list does nothing else, even if it lifts over a label or a base.
    if (IsDismissibleList(mode)) return HideSmallList(state);
    // Comes before the roster test, because CancelRoster does nothing in SetFielders. In the band
    // the roster is opened afresh, at the first open position.
    if (mode == SetFielders && kSetFieldersBand.hit(point)) return setFielders(state);
    if (state.roster || mode == SetBatter) return CancelRoster(state);
    if (IsPlacingHit(mode)) {
        PlaceHit(state, point);
        // The mode was read before the hit was placed: a new hit goes on to the runners, while a
        // moved one just returns to play.
        return mode == GetHitTo ? AskAboutRunners(state) : SetMode(state, PlayBall);
    }
    if (AsksForFielder(mode)) return onFielderTapped(state, FielderAt(state, point));
    if (mode == PlayBall) {
        if (const auto mark = MarkAt(state, point)) return onMarkTapped(state, *mark);
    }
    if (IsSwapPrompt(mode)) {
        // Includes the designated hitter's label, which the highlight leaves out. A touch that
        // misses every label falls through to the count boxes and bases.
        if (const auto label = PositionLabelAt(state, point)) return onSwapWith(state, *label);
    }
    if (const auto box = CountBoxAt(point)) return onCountBoxTapped(state, *box);
    if (const auto base = BaseAt(point)) onBaseTapped(state, *base);
}

}  // namespace

void onScreenTap(ScoringState& state, const ScreenTouch& touch) {
    // Read before the reset below, since the lifting of a spent touch has to be recognised and
    // also has to clear the flag for the next one.
    const bool spent = state.touchIsSpent;
    if (touch.phase != TouchPhase::Moved) {
        state.highlight.reset();
        state.touchIsSpent = false;
    }
    // Checked after the clean-up, so that a panel opened in mid-touch leaves no highlight or spent
    // flag behind.
    if (IsCovered(state)) return;
    switch (touch.phase) {
        case TouchPhase::Began: return onTouchBegan(state, touch.point);
        case TouchPhase::Moved: return onTouchMoved(state, touch.point);
        case TouchPhase::Ended:
            if (!spent) onTouchEnded(state, touch.point);
            return;
        case TouchPhase::Cancelled:
            // Only the mode is put back; a hit already dragged stays where the last movement left
            // it.
            if (state.gameMode == UpdateHitTo) SetMode(state, PlayBall);
            return;
    }
}

}  // namespace tallyvane
