#pragma once

#include <string>
#include <variant>

#include "scoring/input/scoring_state.h"
#include "scoring/input/tap_targets.h"

// The one door into the mode machine: everything that the scorer does on the scoring screen is an Input.
namespace tallyvane {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A touch that no control has taken, in content units.
struct ScreenTouch {
    TouchPhase phase = TouchPhase::Ended;
    Point point;
};

// A touch on the line-score strip, in the strip's own content. Scrolling the strip cancels it.
struct LineScoreTouch {
    TouchPhase phase = TouchPhase::Ended;
    Point point;
};

// A finger has come down on Next, Prev or Undo, which mean more when they are held.
struct HoldBegins {};

// clang-format off
// A button that has been released, or a switch that has been pressed.
enum class Control {
    // Around the field.
    Next, Prev, Undo, Foul, Out, BatterButton, TweetSwitch, DeleteLastHalf,
    // In the message box.
    PromptDone, PromptOut,
    // Beside the roster.
    PreviousPosition, NextPosition, AutoFill, FieldersDone, EndOfLineup, DHSwitch, Hint,
    // In the add-player panel and the name panel.
    CancelPanel,
};
// clang-format on

// A row, from 1, of the open pick list, restoration list or multi-out runner list.
struct ListRow {
    int row = 1;
};

// A row of the roster, released or swiped right: 0 is "Add New Player ...", the players follow from 1.
struct RosterRow {
    int row = 0;
};

struct DeleteRosterRow {
    int row = 1;
};

// "Save" in the add-player panel.
struct NewPlayer {
    PlayerRecord player;
};

// The green check of the name panel. Only a player has a number.
struct ConfirmName {
    std::string name;
    std::string number;
};

using Input = std::variant<ScreenTouch, LineScoreTouch, HoldBegins, Control, ListRow, RosterRow,
                           DeleteRosterRow, NewPlayer, ConfirmName>;

// Any input may come in any mode; one whose control is not on show, or does not act there, is ignored.
void Handle(ScoringState& state, const Input& input);

// False while a roster, a panel or the multi-out runner list has to be dealt with first. The controls
// around the field, the menu button and its icons then do nothing.
bool FieldControlsAct(const ScoringState& state);

// Whether the message box or a roster toolbar shows the control. Those around the field always show.
bool IsOnShow(const ScoringState& state, Control control);

}  // namespace tallyvane
