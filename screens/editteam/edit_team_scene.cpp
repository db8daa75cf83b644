/*
 * Edits one team in memory and writes it to the documents folder on request. Show fills a working
 * copy from the file named in the scene parameters, or starts an empty team, and builds the rows
 * from it. A released row puts a copy of one player in open_, the wheels and savePlayer change
 * that copy, and savePlayer puts it into the roster. Changes stay in memory until saveTeam, which
 * also leaves the name of the written file in the parameters.
 */
#include "screens/editteam/edit_team_scene.h"

#include <fmt/format.h>

#include "core/baseball.h"
#include "core/notation.h"
#include "core/one_based.h"
#include "core/player_picker.h"
#include "core/record_json.h"
#include "platform/alerts.h"
#include "screens/qt_text.h"
#include "screens/scene_parameters.h"

namespace tallyvane {
namespace {

PlayerRecord NewPlayer() {
    PlayerRecord player;
    player.Name = "";
    player.UniformNumber = 1;
    player.Bats = "RH";
    player.Throws = "RH";
    return player;
}

// A team replaces only the file that it was opened from, and only while that file bears its name.
std::string FileNameFor(const TeamRecord& team, const std::optional<std::string>& openedFile,
                        const Folder& documents) {
    const std::string base = WithPlainCharacters(team.TeamInfo.TeamName);
    // An empty openedFile never equals a name, so a new team goes on to an unused name and
    // replaces nothing. A team that was renamed does the same, and its old file stays.
    if (openedFile == FittedFileName(base, kTeamExtension)) return *openedFile;
    return UnusedFileName(base, kTeamExtension, documents);
}

}  // namespace

void EditTeamScene::Show() {
    const std::optional<std::string>& fileName = services_.parameters.teamFileName;
    const auto stored = fileName ? ReadTeam(*fileName, services_.documents) : std::nullopt;
    team_ = stored.value_or(TeamRecord{});
    // Tells a team that was read from an empty one, whether no file was named or reading it
    // failed. saveTeam depends on the difference.
    cameFromFile_ = stored.has_value();
    // Holds separates a file that cannot be read from one that is gone; the latter starts a new
    // team without an alert.
    if (fileName && !stored && services_.documents.Holds(*fileName)) {
        services_.alerts.Tell(UnreadableFileNotice(*fileName, services_.documents, "this is a new team",
                                                   fmt::format("Saved under its name, it is kept as {}.",
                                                               DamagedName(*fileName, services_.documents))));
    }
    open_.reset();

    QStringList texts{"Add New Player ..."};
    for (const PlayerRecord& player : team_.Players) texts.append(ToQt(RosterLine(player)));
    rows_.setStringList(texts);
    swipes_.Reset(rows_.rowCount());
}

QString EditTeamScene::teamName() const { return ToQt(team_.TeamInfo.TeamName); }

QString EditTeamScene::managerName() const { return ToQt(team_.TeamInfo.ManagerName); }

QString EditTeamScene::coachName() const { return ToQt(team_.TeamInfo.CoachName); }

QString EditTeamScene::playerName() const { return open_ ? ToQt(open_->player.Name.Text()) : QString(); }

QVariantList EditTeamScene::wheelRows() const {
    const PickerRows opening = open_ ? PickerRowsOf(open_->player) : PickerRows{};
    return QVariantList(opening.begin(), opening.end());
}

void EditTeamScene::releaseRow(int row) {
    if (!swipes_.ReleaseOpens()) return;
    // Row 0 finds no player, so it opens a new one under the number after the last. With 9 players
    // that is 10, the place where savePlayer will put him.
    const PlayerRecord* listed = FindNth(team_.Players, row);
    open_ = OpenPlayer{listed ? row : Count(team_.Players) + 1, listed ? *listed : NewPlayer()};
    emit modeChanged();
}

void EditTeamScene::deleteRow(int row) {
    if (!FindNth(team_.Players, row)) return;
    EraseNth(team_.Players, row);
    rows_.removeRow(row);
    swipes_.Reset(rows_.rowCount());
}

// A column that is left alone keeps the stored value, which for an imported player may have no row.
void EditTeamScene::turnWheel(int column, int row) {
    if (open_) ApplyPickerRow(column, row, open_->player);
}

void EditTeamScene::savePlayer(const QString& name) {
    if (!open_) return;
    auto& [row, player] = *open_;
    player.Name = name.toStdString();
    // The player stays open, with what was typed, for another name or number.
    if (const PlayerRecord* teammate = RosterTwin(team_.Players, player, row))
        return services_.alerts.Tell(AlreadyOnTeam(*teammate));
    GrowToNth(team_.Players, row) = player;
    // Row 0 is not a player, so a new player's row equals the row count: 9 players make 10 rows,
    // and the tenth player gets row 10. The row must exist before setData can fill it; a player
    // already listed has a smaller row, which is just rewritten.
    if (row == rows_.rowCount()) rows_.insertRow(row);
    rows_.setData(rows_.index(row), ToQt(RosterLine(player)));
    swipes_.Reset(rows_.rowCount());
    ClosePlayer();
}

void EditTeamScene::saveTeam(const QString& name, const QString& manager, const QString& coach) {
    // Blanks alone would make a file whose row in the list of teams looks empty.
    if (name.trimmed().isEmpty())
        return services_.alerts.Tell("You must give the team a name before saving.");
    // The typed names go into a copy, so a save that fails leaves team_ as it was.
    TeamRecord team = team_;
    team.TeamInfo.TeamName = name.toStdString();
    team.TeamInfo.ManagerName = manager.toStdString();
    team.TeamInfo.CoachName = coach.toStdString();

    std::optional<std::string>& openedFile = services_.parameters.teamFileName;
    const std::string fileName = FileNameFor(team, openedFile, services_.documents);
    // A team that did not come from a file may be about to take the name of one that could not be
    // read, so what bears that name is set aside first. If that fails, nothing is written and the
    // alert gives the reason.
    Result<> written = cameFromFile_ ? Result<>() : services_.documents.SetAside(fileName);
    if (written) written = services_.documents.Write(fileName, EncodeTeam(team));
    if (!written) return services_.alerts.Tell("Unable to save the team file.  " + written.Reason());
    if (cameFromFile_ && openedFile != fileName) {
        services_.alerts.Tell(
            fmt::format("The team file named {} was just copied to {}", *openedFile, fileName));
    }
    // This refers to the scene parameter itself. It changes only now because the alert above still
    // needs the old name.
    openedFile = fileName;
    GoTo(SceneName::teams);
}

void EditTeamScene::cancel() {
    // In player mode this drops just the copy and returns to the roster; a second call leaves the
    // editor without saving the team.
    if (open_) return ClosePlayer();
    GoTo(SceneName::teams);
}

void EditTeamScene::ClosePlayer() {
    open_.reset();
    emit modeChanged();
}

}  // namespace tallyvane
