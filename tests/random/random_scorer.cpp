/*
 * Scores a game by chance through a Scorer and an EndGameDialog that work on the same state. Step
 * first deals with what blocks the screen: a pending question, then a screen that was left, then
 * an open dialog. After that it does anything at all or hands over to DoWhatIsAsked, which goes by
 * the mode to the roster, to PlayOn or to a single gesture. StepTowardsPlayBall goes through
 * similar cases but prefers what closes or settles them, until IsAtPlayBall holds. Each opening of
 * a game has to be followed by BeginVisit, which ties a new dialog to it.
 */
#include "tests/random/random_scorer.h"

#include "scoring/book/cursor.h"
#include "scoring/book/plays.h"
#include "scoring/input/pick_lists.h"
#include "scoring/input/roster.h"

namespace tallyvane {
namespace {
using enum GAME_MODE;
}

// AnyRules already rolls the dice, which works because the Dice base is built before the members.
// Adding or moving a roll here changes the game that a seed gives.
RandomScorer::RandomScorer(std::uint32_t seed)
    : Dice(seed), scorer_(AnyRules()), calm_(AnyOf(std::array{3, 10, 40})), lineupSize_(Between(1, 11)) {
    // Has to come before BeginVisit, so that the dialog is built for the game that stays open.
    if (OneIn(4)) scorer_.Open({.GameInfo = GameInfoRecord{.date = GameDate{6, 1, 2024}}});  // empty rosters
    BeginVisit();
}

LeagueOptions RandomScorer::AnyRules() {
    // About one rule in four is rolled from 1 to most instead. The run limit, for example, is 0
    // three times in four and otherwise 1 to 20.
    const auto usually = [&](int usual, int most) { return OneIn(4) ? Between(1, most) : usual; };
    // Initialisers in braces are evaluated from left to right, so the rolls come in this order
    // with any compiler.
    return {.StrikesPerOut = usually(3, 9),
            .BallsPerWalk = usually(4, 9),
            .OutsPerInning = usually(3, 9),
            .InningsPerGame = usually(9, 9),
            .RunLimitPerInning = usually(0, 20),
            .UseLLPitchingRules = OneIn(2),
            .AutoSave = OneIn(25),  // writing the game takes as long as a thousand touches
            .AutoRestorationPts = OneIn(10),
            .PromptForHitTo = !OneIn(4)};
}

std::string RandomScorer::AnyName() {
    constexpr std::array kNames{"",
                                "H1",
                                "V2",
                                "Player 1",
                                "Game",
                                "Hosts",
                                "a/b",
                                "<\"Zoë\" & Co,|>",
                                "A name so long that its label covers its neighbours"};
    return AnyOf(kNames);
}

Point RandomScorer::AnyPoint() {
    // Quarters from 0 up to the full width and height, so the outer edges can be hit as well.
    return {Between(0, 4 * kContentWidth) / 4.0, Between(0, 4 * kContentHeight) / 4.0};
}

void RandomScorer::TapAnyLabel() { scorer_.Tap(Scorer::OnLabel(AnyOf(positionLabels))); }

void RandomScorer::TapAnyBase() { scorer_.Tap(Scorer::In(AnyOf(baseTargets))); }

void RandomScorer::AddPlayer() {
    // One player in ten has the number 00, given as text because the number 0 would lose a digit.
    const PlayerId id{AnyName(), OneIn(10) ? NumberOrText("00") : NumberOrText(Between(0, 99))};
    scorer_.Do(NewPlayer{{id, static_cast<POSITION>(Between(0, 31)), "SH", "LH"}});
}

void RandomScorer::Open(GameSetup setup) {
    scorer_.Open(std::move(setup));
    BeginVisit();
}

void RandomScorer::Reopen() {
    scorer_.Reopen();
    BeginVisit();
}

void RandomScorer::BeginVisit() {
    // The callback only sets a flag. Reopening from inside it would destroy the dialog that is
    // just calling. It also holds this, so a RandomScorer must stay where it is in memory.
    dialog_.emplace(scorer_.State(), [this] { leftScreen_ = true; });
    leftScreen_ = false;
}

void RandomScorer::Step() {
    // A question is answered before anything else happens, four times in five with yes.
    if (!scorer_.alerts.questions.empty()) return scorer_.Answer(!OneIn(5));
    if (leftScreen_ || OneIn(3000)) return Reopen();
    // A name panel can be up while the dialog is open. It is left to DoWhatIsAsked, which fills it
    // in; in other modes the dialog gets the step.
    if (dialog_->IsOpen() && !IsNamePanel(scorer_.Mode())) return UseDialog();
    if (!dialog_->IsOpen() && OneIn(calm_)) return DoAnything();
    DoWhatIsAsked();
}

void RandomScorer::DoAnything() {
    switch (Between(1, 14)) {
        case 1: return scorer_.Tap(AnyPoint());
        case 2: return TapAnyLabel();
        case 3: return TapAnyBase();
        case 4: return scorer_.Tap(Scorer::In(AnyOf(countBoxes)));
        case 5: return scorer_.Tap(Scorer::OnLabel(AnyOf(runnerLabels)));
        // The phase is rolled by itself, so a move or an end can come without a beginning.
        case 6: return scorer_.Do(ScreenTouch{static_cast<TouchPhase>(Between(0, 3)), AnyPoint()});
        case 7: return scorer_.Do(ListRow{Between(0, 25)});
        case 8: return scorer_.Do(RosterRow{Between(0, 15)});
        case 9: return scorer_.Do(DeleteRosterRow{Between(0, 15)});
        case 10: return OneIn(2) ? AddPlayer() : scorer_.Do(ConfirmName{AnyName(), "7"});
        case 11: return Interrupt();
        default:
            // Pressed without asking IsOnShow. The range ends at CancelPanel, so a Control with a
            // higher value is not reached from here.
            return scorer_.Press(static_cast<Control>(Between(0, static_cast<int>(Control::CancelPanel))));
    }
}

void RandomScorer::DoWhatIsAsked() {
    const ScoringState& state = scorer_.State();
    const GAME_MODE mode = state.gameMode;
    // This mode has a roster too, so it is tested first; otherwise UseRoster would take it.
    if (mode == GAME_MODE::AddNewPlayerToRoster) return AddPlayer();
    if (state.roster) return UseRoster();
    if (mode == PlayBall) return PlayOn();
    if (mode == SetBatter) return scorer_.Press(Control::BatterButton);
    if (mode == SetFielders) return scorer_.Tap(Scorer::kOutfield);
    if (IsPlacingHit(mode))
        return scorer_.Do(ScreenTouch{OneIn(4) ? TouchPhase::Moved : TouchPhase::Ended, AnyPoint()});
    if (IsNamePanel(mode))
        return scorer_.Do(ConfirmName{AnyName(), AnyOf(std::array{"1", "2", "00", "", "x"})});
    if (IsPickList(mode)) return scorer_.Do(ListRow{Between(1, Count(SmallListStrings(mode)))});
    if (mode == SelectMultiOutRunner) return scorer_.Do(ListRow{Between(1, 3)});
    if (mode == ShowRestorePoints)
        return scorer_.Do(ListRow{Count(state.restorePoints.List()) - Between(0, 1)});
    if (IsRunnerPrompt(mode)) return OneIn(6) ? scorer_.Press(Control::PromptOut) : TapAnyBase();
    if (IsOutFieldersPrompt(mode) && OneIn(3)) return scorer_.Press(Control::PromptDone);
    // Whatever is left gets a position label, as do two in three of the outfielder prompts.
    TapAnyLabel();
}

void RandomScorer::PlayOn() {
    if (OneIn(12)) return Interrupt();
    if (OneIn(8)) return scorer_.Tap(Scorer::OnLabel(AnyOf(runnerLabels)));
    if (!IsBatterUp(getCurrentAtBat(scorer_.Game()))) return scorer_.Press(Control::Next);
    // With a batter up, four chances in ten go to a count box, three to Out, and one each to Foul,
    // the front base target and any base.
    switch (Between(1, 10)) {
        case 1: return scorer_.Press(Control::Foul);
        case 2: return scorer_.Tap(Scorer::In(baseTargets.front()));
        case 3: return TapAnyBase();
        case 4:
        case 5:
        case 6: return scorer_.Press(Control::Out);
        default: return scorer_.Tap(Scorer::In(AnyOf(countBoxes)));
    }
}

// Corrections, changes of players and moves through the game.
void RandomScorer::Interrupt() {
    const GameRecord& game = scorer_.Game();
    const std::optional<HitLocation> hit = getCurrentAtBat(game).HitTo;
    const int innings = Count(game.Innings);
    const int choice = Between(1, 100);
    if (choice <= 25) return scorer_.Press(Control::Undo);
    if (choice <= 29) return scorer_.Press(Control::Undo, 1);
    if (choice <= 44) return scorer_.Press(Control::Prev);
    if (choice <= 47) return scorer_.Press(Control::Prev, 2);
    if (choice <= 51) return scorer_.Press(Control::Next, 2);
    if (choice <= 53) return scorer_.Press(Control::DeleteLastHalf);
    // Runs from 0 to one more than the number of innings, so the hold can also land beside the
    // innings there are.
    if (choice <= 55) return scorer_.HoldLineScore(scorer_.OnLineScore(Between(0, innings + 1), OneIn(2)));
    if (choice <= 67) return scorer_.HoldLineScore(scorer_.OnLineScore(innings, OneIn(2)));
    if (choice <= 79) return TapAnyLabel();
    if (choice <= 84) return scorer_.Press(Control::BatterButton);
    if (choice <= 89) return scorer_.Press(Control::Out);
    if (choice <= 94) return scorer_.Tap(Scorer::In(OneIn(2) ? rbiArea : earnedRunArea));
    // Touches down where the recorded hit lies. Without a hit, 95 to 99 do nothing in this step.
    if (choice <= 99 && hit) return scorer_.Do(ScreenTouch{TouchPhase::Began, {hit->x, hit->y}});
    // The dialog is called directly and not by a press, so whether the field controls act has to
    // be asked here.
    if (choice == 100 && FieldControlsAct(scorer_.State()))
        dialog_->EndGameStats(static_cast<EndGameDialog::Purpose>(Between(0, 1)));
}

void RandomScorer::UseRoster() {
    const ScoringState& state = scorer_.State();
    if (state.gameMode == SetFielders && !OneIn(3))
        return scorer_.Press(OneIn(2) ? Control::AutoFill : Control::FieldersDone);
    // With a lineupSize_ of 9 the lineup is ended from slot 10 on; until then players go on being
    // picked.
    if (IsOnShow(state, Control::EndOfLineup) && state.currentGame.SelectedBattingSlot > lineupSize_)
        return scorer_.Press(Control::EndOfLineup);
    if (IsOnShow(state, Control::DHSwitch) && OneIn(10)) return scorer_.Press(Control::DHSwitch);
    if (OneIn(8)) return scorer_.Tap(Scorer::kOutfield);
    // Row 0 comes before the listed players, who start at row 1, so there is a row to pick even
    // when nobody is listed.
    scorer_.Do(RosterRow{Between(0, Count(ListedPlayers(state)))});
}

void RandomScorer::UseDialog() {
    switch (Between(1, 7)) {
        case 1: dialog_->onDecisionButton(static_cast<EndGameDialog::Decision>(Between(0, 2))); break;
        // Goes up to one more than the number of pitcher rows.
        case 2: dialog_->onPitcherChosen(Between(1, Count(dialog_->PitcherRows()) + 1)); break;
        case 3: dialog_->Calculate(); break;
        case 4: dialog_->onSaveTeamAs(OneIn(2) ? Side::HOME : Side::VISITOR); break;
        case 5: dialog_->onSave({{"2", AnyName()}, AnyName(), AnyName()}); break;
        default: dialog_->onDontSave(); break;
    }
    // The dialog was called without going through scorer_, so its check is made by hand.
    scorer_.Check();
}

bool RandomScorer::IsAtPlayBall() const {
    // The mode alone does not tell: a question, an open dialog or a screen that was left can go
    // with PlayBall.
    return scorer_.Mode() == PlayBall && scorer_.alerts.questions.empty() && !dialog_->IsOpen() &&
           !leftScreen_;
}

void RandomScorer::StepTowardsPlayBall() {
    const ScoringState& state = scorer_.State();
    const GAME_MODE mode = state.gameMode;
    // What lies on top is cleared first, from questions down to the prompts, and one call does one
    // thing, since each may change what is on show.
    if (!scorer_.alerts.questions.empty()) return scorer_.Answer(false);
    if (leftScreen_) return Reopen();
    if (mode == GAME_MODE::AddNewPlayerToRoster) return AddPlayer();
    for (const Control control :
         {Control::CancelPanel, Control::Hint, Control::FieldersDone, Control::PromptDone}) {
        if (IsOnShow(state, control)) return scorer_.Press(control);
    }
    if (dialog_->IsOpen()) return dialog_->onDontSave();
    // With the order closed, the batter button offers the batter menu, which a tap beside it gives back.
    const bool wantsBatter = StandingMode(state) == SetBatter;
    // Tested before the button below, which would otherwise be pressed again while its menu is
    // still open.
    if (wantsBatter && mode == SmallListSubBatter) return scorer_.Do(ListRow{1});
    if (wantsBatter && !state.roster) return scorer_.Press(Control::BatterButton);
    if (state.roster && IsOneOf(mode, SetBatter, GetSubBatter) && !getCurrentAtBat(state.currentGame).Batter)
        return scorer_.Do(RosterRow{ListedPlayers(state).empty() ? 0 : 1});
    if (mode == SelectMultiOutRunner) return scorer_.Do(ListRow{1});
    if (IsRunnerPrompt(mode)) return TapAnyBase();
    // A swap is taken back rather than answered, while the prompts for runners and error fielders
    // get an answer. Only what is then left is given a tap on the outfield.
    if (IsSwapPrompt(mode)) return scorer_.Press(Control::Undo);
    if (IsErrorFielderPrompt(mode)) return TapAnyLabel();
    scorer_.Tap(Scorer::kOutfield);
}

}  // namespace tallyvane
