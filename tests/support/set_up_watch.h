#pragma once

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "core/result.h"
#include "scoring/book/cursor.h"
#include "scoring/input/scoring_state.h"

// A request for the fielders or for the batter stands until the scorer meets it, the display moves on or
// a restoration point replaces the game. Meanwhile the mode is that of the request, or of a list or panel
// that lies over it, and the pitches taken while nobody was named to pitch go to the pitcher once he is.
// A half in which nobody has been named to pitch asks for the fielders whenever it comes on show.
namespace tallyvane {

class SetUpWatch {
public:
    // After every step. A new visit of the same game keeps a request for the fielders while nobody pitches
    // in the half on show, and asks it again.
    Result<> operator()(const ScoringState& state) {
        const GameRecord& game = state.currentGame;
        const AtBatRecord& atBat = getCurrentAtBat(game);
        const bool noPitcher = !FielderPresent(getAtBatCurrentPitcher(atBat));
        const bool pitcherNamed = FielderPresent(getCurrentFielder(game, POSITION::Pitcher));
        // A place that the scorer has taken off the field is not asked for.
        const bool pitcherDue = !pitcherNamed && !IsRemoved(state, POSITION::Pitcher);
        const Place place{game.DisplayInningIndex, game.TopHalf, game.DisplayAtBatIndex};
        const bool newVisit = &state != visit_;
        const bool restored = !newVisit && state.restorePoints.List().size() < points_;
        if (due_ && (place != due_->place || restored || IsMet(state) ||
                     (newVisit && (IsForBatter() || !pitcherDue))))
            due_.reset();

        Result<> verdict;
        const Half half{game.DisplayInningIndex, game.TopHalf};
        if (!newVisit && half != half_ && pitcherDue && !AsksForFielders(state))
            verdict =
                Failure{"a half in which nobody pitches came on show without the prompt for the fielders"};
        if (due_ && !IsForBatter() && pitcherNamed && noPitcher && PitchesOf(atBat) > 0)
            verdict = Failure{"the pitches taken while the fielders were being set missed the pitcher named"};
        if (due_ && !IsServed(state))
            verdict = Failure{IsForBatter() ? "the prompt for the batter went away"
                                            : "the prompt for the fielders went away"};

        if (IsSettingUp(StandingMode(state)) && (!due_ || due_->mode != StandingMode(state)))
            due_ = Request{StandingMode(state), place};
        visit_ = &state;
        half_ = half;
        mode_ = state.gameMode;
        rosterWasOpen_ = state.roster.has_value();
        points_ = state.restorePoints.List().size();
        return verdict;
    }

private:
    using Place = std::tuple<int, bool, int>;
    using Half = std::pair<int, bool>;

    struct Request {
        GAME_MODE mode;
        Place place;  // where the display stood
    };

    static int PitchesOf(const AtBatRecord& atBat) {
        using enum ACTIONS;
        return static_cast<int>(std::ranges::count_if(atBat.Actions, [](const ActionRecord& action) {
            return IsOneOf(action.Action, aStrike, aBall, aFoul);
        }));
    }

    bool IsForBatter() const { return due_->mode == GAME_MODE::SetBatter; }

    static bool AsksForFielders(const ScoringState& state) {
        return StandingMode(state) == GAME_MODE::SetFielders ||
               (state.roster && state.roster->purpose == GAME_MODE::SetFielders);
    }

    // By the prompt, or by a roster from which the fielders or the batter are chosen.
    bool IsServed(const ScoringState& state) const {
        using enum GAME_MODE;
        if (StandingMode(state) == due_->mode) return true;
        if (!state.roster) return false;
        const GAME_MODE purpose = state.roster->purpose;
        return purpose == due_->mode || (IsForBatter() && IsOneOf(purpose, GetSubBatter, GetPinchHitter));
    }

    // The roster's "Done" ends the setting of the fielders, with or without all of them.
    bool IsMet(const ScoringState& state) const {
        if (IsForBatter()) return getCurrentAtBat(state.currentGame).Batter.has_value();
        return mode_ == GAME_MODE::SetFielders && rosterWasOpen_ && !state.roster &&
               IsOneOf(state.gameMode, GAME_MODE::SetBatter, GAME_MODE::PlayBall);
    }

    std::optional<Request> due_;
    const ScoringState* visit_ = nullptr;
    Half half_;
    GAME_MODE mode_ = GAME_MODE::PlayBall;
    bool rosterWasOpen_ = false;
    std::size_t points_ = 0;
};

}  // namespace tallyvane
