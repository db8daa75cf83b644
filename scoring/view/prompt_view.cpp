/*
 * Works out from the scoring state what the scorer is asked: a message, the sequence of fielders,
 * the buttons offered and the list to choose from. ShowMessage sets the message and the flags
 * first, then adds rows for the modes that have a list. The rows are bare text, so a chosen row
 * can be traced back only by its place, and their order has to match the code that handles the
 * choice.
 */
#include "scoring/view/prompt_view.h"

#include <fmt/format.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"
#include "scoring/book/runners.h"
#include "scoring/input/input.h"
#include "scoring/input/pick_lists.h"
#include "scoring/input/play_entry.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

std::string BaseNumber(const GameRecord& game, int atBatIndex) {
    const int base = getAtBat(game, atBatIndex).HighestSafeBase;
    // Bases from 1 up to the one before kHomePlate are written as ordinals; 0 and kHomePlate
    // itself come out as plain digits.
    return base >= 1 && base < kHomePlate ? Ordinal(base) : std::to_string(base);
}

std::string PromptText(const ScoringState& state) {
    // An open roster asks through its own title, so the message is silenced whatever the mode.
    if (state.roster) return "";
    switch (state.gameMode) {
        case SetFielders: return "Tap Screen to Set Fielders";
        case SetBatter: return "Select Batter Button";
        case GetHitTo: return "Where was ball hit?";
        case GetOnBaseErrorFielder:
        case GetRunnerErrorFielder: return "Select Fielder for Error";
        case GetAssistFielder:
        case GetRunnerErrorAssistFielder: return "Select Fielder with Assist";
        case GetOutFielders:
        case GetRunnerOutFielders: return "Select Out Fielders";
        case UpdateRunner:
        case UpdateRunnerPreviousError:
            return fmt::format("Runner from {} goes to?",
                               BaseNumber(state.currentGame, state.runnerAtBatIndex));
        case GetSwapFielder:
        case GetSwapFielderWithBO: return "Select other Fielder to Swap";
        case SelectMultiOutRunner: return "Select Multi-Out Runner";
        default: return "";
    }
}

// Also for the batter's out, whose sequence on the field lies under the message box.
std::string OutFielderText(const ScoringState& state) {
    if (!IsOutFieldersPrompt(state.gameMode)) return "";
    std::vector<int> numbers;
    // Fielders 6, 4 and 3 give "6-4-3"; with none the text is empty. The numbers keep the order in
    // which UncreditedFielders returns them.
    for (const POSITION position : UncreditedFielders(getAtBat(state.currentGame, AtBatOfPlay(state))))
        numbers.push_back(NumberOf(position));
    return fmt::format("{}", fmt::join(numbers, "-"));
}

void ShowSmallList(PromptView& view, GAME_MODE mode) {
    view.list = ListKind::PickList;
    for (const std::string_view row : SmallListStrings(mode)) view.rows.emplace_back(row);
}

void ShowRestorePointList(PromptView& view, const RestorationPoints& points) {
    view.list = ListKind::RestorationPoints;
    for (const RestorationPoint& point : points.List()) view.rows.push_back(point.Name);
}

void ShowMultiOutRunners(PromptView& view, const GameRecord& game) {
    view.list = ListKind::MultiOutRunners;
    for (const int index : RunnersAhead(game)) {
        // An at-bat without a runner falls back to a blank entry, so its row is still made and the
        // later rows keep their places.
        const LineupEntry runner = getAtBat(game, index).Runner.value_or(LineupEntry{});
        view.rows.push_back(fmt::format("{} from {}", NumberAndName(runner), BaseNumber(game, index)));
    }
}

}  // namespace

PromptView ShowMessage(const ScoringState& state) {
    PromptView view{
        .promptText = PromptText(state),
        .outFielderText = OutFielderText(state),
        .asksForLabel = AsksForFielder(state.gameMode) || IsSwapPrompt(state.gameMode),
        .offersDone = IsOnShow(state, Control::PromptDone),
        .offersOut = IsOnShow(state, Control::PromptOut),
    };
    // The three tests are independent and each helper appends to rows, so a mode accepted by two
    // of them would mix two lists under the last kind. IsPickList must therefore not accept the
    // two modes tested after it.
    if (IsPickList(state.gameMode)) ShowSmallList(view, state.gameMode);
    if (state.gameMode == ShowRestorePoints) ShowRestorePointList(view, state.restorePoints);
    if (state.gameMode == SelectMultiOutRunner) ShowMultiOutRunners(view, state.currentGame);
    return view;
}

}  // namespace tallyvane
