#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/decisions.h"
#include "scoring/input/scoring_state.h"

namespace tallyvane {

// "Save Game Details": the pitchers of record, the duration, the attendance and the file's name. Every
// change is followed by the scoring screen's onChanged.
class EndGameDialog {
public:
    enum class Purpose { SAVE_AND_GO_ON, EXIT_WHEN_DONE };
    using Decision = tallyvane::Decision;

    struct Duration {
        std::string hours;
        std::string minutes;
    };

    struct Fields {
        Duration duration;
        std::string attendance;
        std::string fileName;  // without its ending
    };

    // leaveScreen must not destroy the dialog or the state before it returns.
    EndGameDialog(ScoringState& state, std::function<void()> leaveScreen)
        : state_(state), leaveScreen_(std::move(leaveScreen)) {}

    bool IsOpen() const { return purpose_.has_value(); }

    // Opens the dialog, which fixes the final score, and gives what its fields hold at first.
    Fields EndGameStats(Purpose purpose);

    // The time since the start of the game. Nothing, and an alert, when the start is not known.
    std::optional<Duration> Calculate();

    std::string PitcherName(Decision decision) const;

    // Opens the list of pitchers for a decision, or closes the one that is open.
    void onDecisionButton(Decision decision);
    void ClosePitcherList();

    // The names in the open list; none while it is closed.
    std::vector<std::string> PitcherRows() const;
    void onPitcherChosen(int row);

    // Opens the name panel over the dialog.
    void onSaveTeamAs(Side side);

    // The dialog closes only once the game has been written.
    void onSave(const Fields& fields);
    void onDontSave();

private:
    std::vector<FielderRef> ListedPitchers() const;
    void SaveUnder(const std::string& fileName);
    void Close();

    ScoringState& state_;
    std::function<void()> leaveScreen_;
    std::optional<Purpose> purpose_;
    std::optional<Decision> listedDecision_;
};

}  // namespace tallyvane
