/*
 * Turns the inputs of a scored long game into taps that repeat it in the window. A model scores
 * the game once, and its inputs are then replayed on a second scorer, because the text or row
 * behind an input depends on the state it meets. The fingerprint of the model's innings shows
 * later whether the taps led to the same game.
 */
#include "bench/game_taps.h"

#include <map>
#include <stdexcept>

#include "core/record_json.h"
#include "scoring/view/field_view.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"

namespace tallyvane {
namespace {

std::string NameOfButton(const ScoringState& state, Control control) {
    static const std::map<Control, const char*> kNames{
        {Control::Next, "Next"},
        {Control::Foul, "Foul"},
        {Control::Out, "Out"},
        {Control::PromptDone, "Done"},
        {Control::FieldersDone, "Done"},
        {Control::AutoFill, "Auto Fill"},
        {Control::EndOfLineup, "End Of Lineup"},
    };
    // The batter button's text comes from the current at-bat; a control missing from the table
    // throws std::out_of_range.
    return control == Control::BatterButton ? DrawCurrentAtBat(state).batter : kNames.at(control);
}

// Nothing for the first half of a tap.
std::optional<Tap> TapFor(const ScoringState& state, const Input& input) {
    // List rows count from 1, so row 1 is rows[0]; roster rows are used as they stand.
    if (const auto* row = std::get_if<ListRow>(&input)) return Tap{ShowMessage(state).rows.at(row->row - 1)};
    if (const auto* row = std::get_if<RosterRow>(&input)) return Tap{DrawRoster(state).rows.at(row->row)};
    if (const auto* control = std::get_if<Control>(&input))
        return Tap{.control = NameOfButton(state, *control), .isPitch = *control == Control::Foul};
    const auto* touch = std::get_if<ScreenTouch>(&input);
    if (!touch || touch->phase != TouchPhase::Ended) return std::nullopt;
    return Tap{.point = touch->point, .isPitch = CountBoxAt(touch->point).has_value()};
}

}  // namespace

GameTaps TapsOfLongGame(const Folder& documents) {
    Scorer model({.AutoSave = false});
    ScoreInnings(model, kLongGame);
    for (const FileEntry& team : model.documents.List(kTeamExtension)) {
        if (!copyFile(team.name, model.documents, team.name, documents)) throw std::runtime_error(team.name);
    }

    GameTaps game{.fingerprint = Fingerprint(model.Game())};
    Scorer scorer(model.rules);
    for (const Input& input : model.inputs) {
        if (auto tap = TapFor(scorer.State(), input)) game.taps.push_back(std::move(*tap));
        Handle(scorer.State(), input);
        if (scorer.alerts.questions.empty()) continue;
        // The question is answered here too, so that the next input finds the state it had in the
        // model.
        game.taps.push_back({"Yes"});
        scorer.Answer(true);
    }
    return game;
}

std::size_t Fingerprint(const GameRecord& game) {
    GameRecord innings;
    innings.Innings = game.Innings;
    // std::hash is sure to agree only within one run of the program.
    return std::hash<std::string>{}(EncodeGame(innings));
}

}  // namespace tallyvane
