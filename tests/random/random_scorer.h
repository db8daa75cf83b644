#pragma once

#include <cstdint>
#include <optional>

#include "scoring/input/end_game_dialog.h"
#include "tests/support/dice.h"
#include "tests/support/scorer.h"

namespace tallyvane {

// Scores one game by chance, under rules of chance. Mostly it does what the screen asks for, so that the game
// gets on; now and then it does anything at all. The same seed gives the same game.
class RandomScorer : public Dice {
public:
    explicit RandomScorer(std::uint32_t seed);

    // Goes on with another game.
    void Open(GameSetup setup);

    // One gesture: a tap, a drag, a press, a row, an answer.
    void Step();

    // The next of the few steps that lead from any mode to PlayBall, by what is on show.
    void StepTowardsPlayBall();
    bool IsAtPlayBall() const;

    Scorer& Screen() { return scorer_; }

private:
    LeagueOptions AnyRules();
    std::string AnyName();
    Point AnyPoint();
    void TapAnyLabel();
    void TapAnyBase();
    void AddPlayer();

    void Reopen();
    void BeginVisit();
    void DoAnything();
    void DoWhatIsAsked();
    void PlayOn();
    void Interrupt();
    void UseRoster();
    void UseDialog();

    Scorer scorer_;
    std::optional<EndGameDialog> dialog_;
    bool leftScreen_ = false;
    int calm_;  // one step in so many is anything at all
    int lineupSize_;
};

}  // namespace tallyvane
