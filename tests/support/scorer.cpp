/*
 * Drives the scoring code as a user would, from scripts such as "start; walk; up". Play cuts a
 * script into steps, and Step turns each into touches, controls, list choices or a longer script
 * that goes back through Play. Inputs reach Handle through Do, which records them and then checks
 * the game's invariants, so a broken rule is reported at the input that caused it. A question
 * raised by an alert has to be answered before the next input. Open replaces the whole state, both
 * for a new game and for a saved one.
 */
#include "tests/support/scorer.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "core/record_json.h"
#include "scoring/book/cursor.h"
#include "scoring/book/invariants.h"
#include "scoring/input/pick_lists.h"
#include "scoring/input/roster.h"
#include "tests/support/require.h"

namespace tallyvane {
namespace {

using Text = std::string_view;

// Step presses one of these only while it is on show; otherwise the name goes on to the plays and
// at last to the error. Hold presses without asking that.
const std::map<Text, Control> kControls{
    {"next", Control::Next},
    {"prev", Control::Prev},
    {"undo", Control::Undo},
    {"foul", Control::Foul},
    {"out", Control::Out},
    {"batter", Control::BatterButton},
    {"tweet", Control::TweetSwitch},
    {"delete", Control::DeleteLastHalf},
    {"done", Control::PromptDone},
    {"runner out", Control::PromptOut},
    {"<<", Control::PreviousPosition},
    {">>", Control::NextPosition},
    {"Auto Fill", Control::AutoFill},
    {"fielders done", Control::FieldersDone},
    {"End Of Lineup", Control::EndOfLineup},
    {"DH ?", Control::DHSwitch},
    {"hint", Control::Hint},
    {"cancel", Control::CancelPanel},
};

// The runners, if any, are still to be sent.
const std::map<Text, Text> kPlays{
    {"single", "first; Single; field"},
    {"double", "second; Double; field"},
    {"triple", "third; Triple; field"},
    {"homer", "home; HomeRun; field"},
    {"walk", "first; BaseOnBalls"},
    {"K", "out; StrikeOut"},
    {"6-3", "out; GroundOut; SS; 1B; done; field"},
    {"E6", "first; Error; SS; FieldingError; field"},
    {"side out", "K; up; K; up; K; up"},
};

const std::map<Text, Point> kSpots{
    {"first", Scorer::In(baseTargets[0])}, {"second", Scorer::In(baseTargets[1])},
    {"third", Scorer::In(baseTargets[2])}, {"home", Scorer::In(baseTargets[3])},
    {"ER", Scorer::In(earnedRunArea)},     {"RBI", Scorer::In(rbiArea)},
    {"field", Scorer::kOutfield},
};

// Players are named by the team's first letter and their number, H1 to H14 or V1 to V14. The first
// nine get a field position and the other five the bench.
TeamRecord Team(const std::string& name) {
    TeamRecord team{.TeamInfo = {.TeamName = name}};
    for (int n = 1; n <= 14; ++n) {
        const POSITION position = n <= 9 ? Nth(kFieldPositions, n) : POSITION::Bench;
        team.Players.push_back({{fmt::format("{}{}", name.front(), n), n}, position, "RH", "RH"});
    }
    return team;
}

// The number in "runner 2", after the prefix "runner ".
std::optional<int> NumberAfter(Text prefix, Text step) {
    if (!step.starts_with(prefix)) return std::nullopt;
    const Text digits = step.substr(prefix.size());
    // Accepts digits only, so "runner out" is not taken for a runner and stays a control. With an
    // empty prefix "3" is a number, while "6-3" is not and stays a play.
    if (digits.empty() || digits.find_first_not_of("0123456789") != Text::npos) return std::nullopt;
    return std::stoi(std::string(digits));
}

}  // namespace

Scorer::Scorer(LeagueOptions leagueRules) : rules(std::move(leagueRules)) {
    Require(documents.Write("Hosts.tem", EncodeTeam(Team("Hosts"))));
    Require(documents.Write("Visitors.tem", EncodeTeam(Team("Visitors"))));
    Open({.HomeFileName = "Hosts.tem", .VisitorFileName = "Visitors.tem"});
}

Scorer& Scorer::Play(Text script) {
    while (!script.empty()) {
        const Text step = script.substr(0, script.find(';'));
        // Skips the separator and blanks up to the next step: "start; walk" loses 7 characters.
        // After the last step the search finds nothing, and the min cuts the removal to what is
        // left.
        script.remove_prefix(std::min(script.find_first_not_of("; ", step.size()), script.size()));
        Step(step);
    }
    return *this;
}

void Scorer::Do(const Input& input) {
    // A script that overlooks a question fails here instead of playing on behind it.
    if (!alerts.questions.empty()) throw std::runtime_error("not answered: " + LastAlert());
    // Recorded before it is handled, so the list includes an input on which Handle throws.
    inputs.push_back(input);
    Handle(*state_, input);
    Check();
}

void Scorer::Tap(Point point) {
    Do(ScreenTouch{TouchPhase::Began, point});
    Do(ScreenTouch{TouchPhase::Ended, point});
}

void Scorer::Press(Control control, int secondsHeld) {
    // These three are told when the press begins, and the clock is moved on instead of waiting, so
    // a hold of 2 seconds costs a test no time.
    if (IsOneOf(control, Control::Next, Control::Prev, Control::Undo)) Do(HoldBegins{});
    clock.Advance(std::chrono::seconds(secondsHeld));
    Do(control);
}

void Scorer::HoldLineScore(Point point, int seconds) {
    Do(LineScoreTouch{TouchPhase::Began, point});
    clock.Advance(std::chrono::seconds(seconds));
    Do(LineScoreTouch{TouchPhase::Ended, point});
}

void Scorer::Answer(bool yes) {
    Require(!alerts.questions.empty(), "nothing is being asked");
    alerts.Answer(yes);
    Check();
}

void Scorer::Open(GameSetup setup) {
    // A question left from the game before would make the next Do throw.
    alerts.questions.clear();
    state_ = std::make_unique<ScoringState>(
        ScoringServices{rules, documents, clock, textMetrics, alerts, device, twitter}, "Game.gam");
    SetupGame(*state_, std::move(setup));
    Check();
}

void Scorer::Reopen() {
    // Saves, reads back and compares before anything is replaced, so a failure leaves the present
    // state in place. With checksGame on, the game must also pass MendedGame before it is opened.
    if (!saveGame(*state_, "Game.gam")) throw std::runtime_error(LastAlert());
    std::optional<GameRecord> game = ReadGame("Game.gam", documents);
    Require(game.has_value(), "the saved game does not load");
    // Half a play is not written.
    const GameRecord& written = PlayIsOpen(*state_) ? *state_->beforePlay : Game();
    Require(!checksGame || game == written, "the game does not read back as it was written");
    // A game that the scorer has damaged on purpose is taken up as it is, to see that nothing breaks.
    if (checksGame) {
        game = MendedGame(std::move(*game), rules);
        Require(game.has_value(), "the saved game is refused as damaged");
    }
    Open({.game = std::move(game), .GameInfo = Game().GameInfo});
}

void Scorer::Check() const {
    if (checksGame) Require(CheckInvariants(state_->currentGame, rules));
}

Point Scorer::OnLineScore(int inning, bool topRow) const {
    // Inning 0 stands for the team name, 2 units from the left edge; inning 3 lies three column
    // widths past the name column.
    const double x = inning == 0 ? 2 : nameColumnWidth(*state_) + kLineScoreColumnWidth * inning;
    return {kLineScoreLeft + x, topRow ? 20.0 : 40.0};
}

void Scorer::Step(Text step) {
    // The order decides between equal names: a row of the open list or roster wins over a spot on
    // the field, and both win over controls and plays.
    if (ChooseRow(step) || TouchField(step)) return;
    if (step.starts_with("hold ") && Hold(step.substr(5))) return;
    if (IsOneOf(step, "Yes", "No")) return Answer(step == "Yes");
    if (step == "reopen") return Reopen();
    if (kControls.contains(step) && IsOnShow(*state_, kControls.at(step))) return Press(kControls.at(step));
    if (kPlays.contains(step)) {
        Play(kPlays.at(step));
    } else if (step == "start") {
        // The batter must be up first, as GetBatterUp also fills the field from which the SF is
        // then removed.
        GetBatterUp();
        Play("SF; Remove Position");
    } else if (step == "up") {
        Press(Control::Next);
        // Next may ask for confirmation, and "up" takes it as yes; a script that wants to refuse
        // uses "next; No".
        if (!alerts.questions.empty()) Answer(true);
        GetBatterUp();
    } else if (step.starts_with("name ") && IsNamePanel(Mode())) {
        const std::string typed(step.substr(5));
        // Splits at the first blank: "name Smith 6" gives "Smith" and "6", and without a blank the
        // second part is empty.
        const std::size_t blank = typed.find(' ');
        Do(ConfirmName{typed.substr(0, blank), blank == Text::npos ? "" : typed.substr(blank + 1)});
    } else {
        throw std::runtime_error(fmt::format("cannot do \"{}\" in mode {}", step, static_cast<int>(Mode())));
    }
}

bool Scorer::ChooseRow(Text text) {
    std::vector<std::string> rows;
    if (state_->roster) {
        for (const int n : ListedPlayers(*state_))
            rows.push_back(Nth(rosterTeam(*state_).Players, n).Name.Text());
    }
    for (const Text row : SmallListStrings(Mode())) rows.emplace_back(row);

    const auto named = std::ranges::find(rows, text);
    // A row's own text is looked for first, and only then is a bare number taken as a row counted
    // from 1.
    const std::optional<int> row =
        named == rows.end() ? NumberAfter("", text) : static_cast<int>(named - rows.begin()) + 1;
    if (row) Do(state_->roster ? Input{RosterRow{*row}} : Input{ListRow{*row}});
    return row.has_value();
}

bool Scorer::TouchField(Text step) {
    const AtBatRecord& atBat = getCurrentAtBat(Game());
    std::optional<int> box = NumberAfter("box ", step);
    // Touches the box after the last one filled: with one strike that is box 2. The ball boxes
    // follow the strike boxes, so with no balls it is kStrikeBoxes + 1. Each kind stops at its
    // last box, so a further pitch touches that one again.
    if (step == "strike") box = std::min(atBat.Strikes + 1, kStrikeBoxes);
    if (step == "ball") box = std::min(kStrikeBoxes + atBat.Balls + 1, Count(countBoxes));

    std::optional<Point> point;
    if (step.starts_with("tap ")) {
        std::istringstream coordinates{std::string(step.substr(4))};
        point.emplace();
        // Coordinates that do not read as two numbers touch nothing, and the step goes on to the
        // later choices.
        if (!(coordinates >> point->x >> point->y)) return false;
    }
    if (box) point = In(Nth(countBoxes, *box));
    if (kSpots.contains(step)) point = kSpots.at(step);
    if (const auto base = NumberAfter("runner ", step)) point = OnLabel(Nth(runnerLabels, *base));
    for (int n = 1; n <= kLabelledPositions; ++n) {
        if (step == Abbreviation(static_cast<POSITION>(n))) point = OnLabel(Nth(positionLabels, n));
    }
    if (point) Tap(*point);
    return point.has_value();
}

bool Scorer::Hold(Text what) {
    if (kControls.contains(what)) {
        Press(kControls.at(what), 2);
    } else if (IsOneOf(what, "Visitors", "Hosts")) {
        HoldLineScore(OnLineScore(0, what == "Visitors"));
    } else {
        const bool top = what.starts_with("top ");
        // Without "top " the text must read "bottom " and a number; anything else returns false,
        // and Step goes on with the whole step.
        const std::optional<int> inning = NumberAfter(top ? "top " : "bottom ", what);
        if (!inning) return false;
        HoldLineScore(OnLineScore(*inning, top));
    }
    return true;
}

void Scorer::GetBatterUp() {
    // Filling the fielders can change the mode, so the mode is read again below. If no batter is
    // wanted, nothing more is done.
    if (Mode() == GAME_MODE::SetFielders) Play("field; Auto Fill; Yes; fielders done");
    if (Mode() != GAME_MODE::SetBatter) return;
    if (!state_->roster) Play("batter");
    // Picks the first row for slots 1 to 9, and ends the lineup once the selected slot passes 9,
    // which keeps the order at nine batters.
    Play(Game().SelectedBattingSlot > 9 ? "End Of Lineup" : "1");
}

}  // namespace tallyvane
