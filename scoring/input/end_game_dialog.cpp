/*
 * Runs the dialog in which a game is completed and saved. purpose_ is set on opening and emptied
 * on closing, so it also tells whether the dialog is open. Chosen pitchers go straight into the
 * game record, while the typed fields reach it through onSave, which settles the file name before
 * SaveUnder writes. Close leaves the screen if that was the purpose.
 */
#include "scoring/input/end_game_dialog.h"

#include <fmt/core.h>

#include <cmath>

#include "core/line_score.h"
#include "core/record_json.h"
#include "scoring/input/saving.h"

namespace tallyvane {
namespace {

std::optional<EndGameDialog::Duration> TimeSinceStart(const GameInfoRecord& info, std::time_t now) {
    if (!info.date) return std::nullopt;
    const GameTime time = info.time.value_or(GameTime{});
    // The hour is taken modulo 12 first, so 12 AM gives 0, 12 PM gives 12 and 7 PM gives 19. tm
    // counts months from 0 and years from 1900, and -1 leaves daylight saving time to mktime.
    std::tm start{.tm_min = time.min,
                  .tm_hour = time.hour % 12 + (time.ampm == "PM" ? 12 : 0),
                  .tm_mday = info.date->day,
                  .tm_mon = info.date->month - 1,
                  .tm_year = info.date->year - 1900,
                  .tm_isdst = -1};
    const double minutes = std::floor(std::difftime(now, std::mktime(&start)) / 60);
    // Rounding down keeps the minutes from 0 to 59 even for a start that lies ahead: 185 minutes
    // give 3 and 5, and -10 give -1 and 50.
    const double hours = std::floor(minutes / 60);
    return {{PlainNumber(hours), PlainNumber(minutes - 60 * hours)}};
}

std::string TextOrZero(const NumberOrText& value) { return value.IsAbsent() ? "0" : value.Text(); }

}  // namespace

EndGameDialog::Fields EndGameDialog::EndGameStats(Purpose purpose) {
    purpose_ = purpose;
    HideSmallList(state_);
    ComputeFinalScore(state_.currentGame);

    const GameInfoRecord info = state_.currentGame.GameInfo.value_or(GameInfoRecord{});
    Fields fields{.attendance = info.Attendance.Text(), .fileName = state_.gameFileName};
    if (fields.fileName.ends_with(kGameExtension))
        fields.fileName.resize(fields.fileName.size() - kGameExtension.size());
    fields.duration = info.Duration
                          ? Duration{TextOrZero(info.Duration->hour), TextOrZero(info.Duration->min)}
                          : TimeSinceStart(info, state_.services.clock.Now()).value_or(Duration{});
    Redraw(state_);
    return fields;
}

std::optional<EndGameDialog::Duration> EndGameDialog::Calculate() {
    auto duration =
        TimeSinceStart(state_.currentGame.GameInfo.value_or(GameInfoRecord{}), state_.services.clock.Now());
    if (!duration)
        state_.services.alerts.Show({.message = "Can't do it -- start date/time has not been set"});
    return duration;
}

std::string EndGameDialog::PitcherName(Decision decision) const {
    return PitcherOfRecord(state_.currentGame, decision).value_or(FielderRef{}).Name.Text();
}

void EndGameDialog::onDecisionButton(Decision decision) {
    std::optional<FielderRef>& pitcher = PitcherOfRecord(state_.currentGame, decision);
    if (!pitcher) pitcher = decision == Decision::Win ? FielderRef{{"", 0}} : FielderRef{};
    // Any decision button closes an open list, even one opened for another decision; a second
    // press then opens the new one.
    listedDecision_ = listedDecision_ ? std::nullopt : std::optional(decision);
    Redraw(state_);
}

void EndGameDialog::ClosePitcherList() {
    listedDecision_.reset();
    Redraw(state_);
}

// Built afresh on each call, and needs at least one inning. Retired entries are not left out, so a
// pitcher relieved in that half can still be chosen.
std::vector<FielderRef> EndGameDialog::ListedPitchers() const {
    if (!listedDecision_) return {};
    const GameRecord& game = state_.currentGame;
    const Side side = OfferedSide(game, *listedDecision_);
    std::vector<FielderRef> pitchers;
    for (const LineupEntry& entry : FieldingHalf(game.Innings.back(), side).Fielders) {
        if (entry.Position == POSITION::Pitcher) pitchers.push_back(RefToWholeEntry(entry));
    }
    pitchers.push_back({{"None"}, POSITION::Pitcher});
    // Both sides may have a pitcher of the same name and number, and the score may change yet.
    for (FielderRef& pitcher : pitchers) pitcher.HomeTeam = side == Side::HOME;
    return pitchers;
}

std::vector<std::string> EndGameDialog::PitcherRows() const {
    std::vector<std::string> names;
    for (const FielderRef& pitcher : ListedPitchers()) names.push_back(pitcher.Name.Text());
    return names;
}

void EndGameDialog::onPitcherChosen(int row) {
    const std::vector<FielderRef> pitchers = ListedPitchers();
    // With the list closed there are no pitchers and no row is found, so listedDecision_ is read
    // only when it is set.
    if (const FielderRef* pitcher = FindNth(pitchers, row))
        PitcherOfRecord(state_.currentGame, *listedDecision_) = *pitcher;
    ClosePitcherList();
}

void EndGameDialog::onSaveTeamAs(Side side) {
    SetMode(state_, side == Side::HOME ? GAME_MODE::SaveHomeAs : GAME_MODE::SaveVisitorAs);
    ClosePitcherList();
}

void EndGameDialog::onSave(const Fields& fields) {
    std::optional<GameInfoRecord>& info = state_.currentGame.GameInfo;
    if (!info) info.emplace();
    // Attendance and duration are stored before the name is checked, and stay in the record even
    // if the name is refused or the overwriting declined.
    info->Attendance = fields.attendance;
    // In place, so that what the file holds beyond the two numbers stays.
    GameDuration& duration = info->Duration ? *info->Duration : info->Duration.emplace();
    duration.hour = fields.duration.hours;
    duration.min = fields.duration.minutes;

    const std::string fileName = fields.fileName + std::string(kGameExtension);
    if (fileName == state_.gameFileName) return SaveUnder(fileName);
    if (!AcceptFileName(state_, fields.fileName)) return;
    if (!FileExists(fileName, state_.services.documents)) return SaveUnder(fileName);
    AskScorer(state_, fmt::format("Okay to overwrite existing game file name : {} ?", fields.fileName),
              [this, fileName] { SaveUnder(fileName); });
}

void EndGameDialog::onDontSave() { Close(); }

void EndGameDialog::SaveUnder(const std::string& fileName) {
    // A failed write leaves the dialog open and the old file name in force. After a good one
    // purpose_ has to be read before Close empties it.
    if (!saveGame(state_, fileName)) return;
    state_.gameFileName = fileName;
    if (purpose_ == Purpose::EXIT_WHEN_DONE) state_.restorePoints.DeleteAll();
    Close();
}

void EndGameDialog::Close() {
    // Emptied before the redraw, so that IsOpen is already false by then; leaving the screen comes
    // last.
    const bool leave = std::exchange(purpose_, std::nullopt) == Purpose::EXIT_WHEN_DONE;
    ClosePitcherList();
    if (leave) leaveScreen_();
}

}  // namespace tallyvane
