#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/input/input.h"
#include "scoring/input/saving.h"
#include "tests/support/simulated_clock.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/windowless_platform.h"

namespace tallyvane {

// Somebody at the scoring screen, without a window. The game's invariants are checked after every input; a
// broken one, or a step that cannot be done, is thrown as a std::runtime_error. Link tallyvane_scorer.
//
// The "Visitors" V1 to V14 play at the "Hosts" H1 to H14. Each wears his number, and the first nine play
// the position of that number. A new Scorer stands at "Tap Screen to Set Fielders".
class Scorer {
public:
    explicit Scorer(LeagueOptions leagueRules = {});

    // Steps between semicolons, such as "start; single; up; runner 1; StolenBase".
    //
    //   a row of the open list, a name in the open roster, a number for that row, "Yes", "No"
    //   P, C, 1B ... DH, runner N    a label
    //   first, second, third, home   a base
    //   strike, ball, box N          the pitch pad
    //   field, ER, RBI               an empty spot of the outfield; the marks
    //   tap X Y                      a point of the content area
    //   foul, out, next, prev, undo, batter, done, cancel ...   a control (see kControls)
    //   hold next, hold prev, hold undo, hold top N, hold bottom N, hold Visitors, hold Hosts
    //   name NAME [NUMBER]           confirms the name panel
    //   reopen                       saves the game and comes back to it
    //   start                        both fields by Auto Fill as they come, no short fielder, V1 at the plate
    //   up                           Next, and whatever it takes to get the next batter of nine to the plate
    //   single, walk, K, 6-3 ...     a whole play (see kPlays)
    Scorer& Play(std::string_view script);

    void Do(const Input& input);
    void Tap(Point point);
    void Press(Control control, int secondsHeld = 0);
    void HoldLineScore(Point point, int seconds = 1);
    void Answer(bool yes);

    // A new visit of the scoring screen.
    void Open(GameSetup setup);
    void Reopen();

    void Check() const;

    ScoringState& State() { return *state_; }
    GameRecord& Game() { return state_->currentGame; }
    GAME_MODE Mode() const { return state_->gameMode; }
    std::string LastAlert() const { return alerts.shown.empty() ? "" : alerts.shown.back(); }

    // Points that hit a target.
    static Point OnLabel(Point place) { return {place.x, place.y + 4}; }
    static Point In(const Box& box) { return {box.x + 10, box.y + 4}; }
    static constexpr Point kOutfield{fieldLeft + 180, 85};
    Point OnLineScore(int inning, bool topRow) const;  // inning 0 is the team's name

    bool checksGame = true;  // false for a game that scoring did not make, and that may be odd already
    LeagueOptions rules;
    TemporaryFolder temporary;
    Folder documents{temporary.Path()};
    SimulatedClock clock;
    FixedPitchMetrics textMetrics;
    QueuedAlerts alerts;
    WindowlessDevice device;
    NotingTwitter twitter;
    std::vector<Input> inputs;  // all that were done, in their order

private:
    void Step(std::string_view step);
    bool ChooseRow(std::string_view text);
    bool TouchField(std::string_view step);
    bool Hold(std::string_view what);
    void GetBatterUp();

    std::unique_ptr<ScoringState> state_;
};

}  // namespace tallyvane
