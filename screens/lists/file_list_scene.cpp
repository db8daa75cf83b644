/*
 * Lists the stored files of one kind and acts on the row that is released, deleted or uploaded.
 * The base class keeps entries, texts and swipe state in step, while the derived scenes supply the
 * kind of file and what opening one means. They hand the choice to the next screen through the
 * scene parameters, which they set before GoTo.
 */
#include "screens/lists/file_list_scene.h"

#include "core/build_settings.h"
#include "core/one_based.h"
#include "platform/alerts.h"
#include "platform/clock.h"
#include "screens/qt_text.h"
#include "screens/scene_parameters.h"
#include "transfer/upload.h"

namespace tallyvane {

using namespace std::chrono_literals;

QString FileRowText(const FileEntry& entry) { return ToQt(entry.name + "\n" + DateAndTimeText(entry.data)); }

FileListScene::FileListScene(const Services& services, const Kind& kind)
    : Scene(services), kind_(kind), swipes_(services.clock) {}

// Reads the folder again on each call, so the list follows what other screens have saved.
void FileListScene::Show() {
    entries_ = services_.documents.List(kind_.extension);
    QStringList texts;
    for (const FileEntry& entry : entries_) texts.append(FileRowText(entry));
    rows_.setStringList(texts);
    swipes_.Reset(Count(entries_));
}

void FileListScene::releaseRow(int row) {
    // The row is tested first, so a release outside the rows neither asks swipes_ nor reaches into
    // entries_.
    if (rows_.hasIndex(row, 0) && swipes_.ReleaseOpens()) Open(entries_[row].name);
}

void FileListScene::deleteRow(int row) {
    if (!rows_.hasIndex(row, 0)) return;
    // The file goes before the row. If it cannot be removed, the row stays, as the file may still
    // be there.
    if (const auto removed = services_.documents.Remove(entries_[row].name); !removed) {
        return services_.alerts.Tell("Unable to delete the file.  " + removed.Reason());
    }
    entries_.erase(entries_.begin() + row);
    swipes_.Remove(row);
    rows_.removeRow(row);
}

void FileListScene::uploadRow(int row) {
    if (!rows_.hasIndex(row, 0)) return;
    const UploadOutcome outcome =
        UploadToDefaultServer(entries_[row].name, services_.documents, services_.settings,
                              services_.build.scramblerShift, services_.ftp);
    // Only a failure raises an alert; the button is hidden in both cases.
    if (!outcome.sent) services_.alerts.Tell(outcome.message);
    swipes_.Hide(row);
}

void FileListScene::openImport() {
    // ImportScene reads this in its constructor, so it must be set before the scene changes.
    services_.parameters.ImportType = kind_.importType;
    GoTo(SceneName::import);
}

GamesScene::GamesScene(const Services& services)
    : FileListScene(services, {.title = "Games On Device",
                               .emptyText = "There are no games on this device.\nTap \"New\" to score one.",
                               .extension = kGameExtension,
                               .importType = ImportKind::IMPORT_GAMES}) {}

void GamesScene::Open(const std::string& fileName) {
    services_.parameters.gameFileName = fileName;
    // GameInfoScene reads the named file only while this is false; left true by a new game, it
    // would make the name count for nothing.
    services_.parameters.newGame = false;
    GoTo(SceneName::gameinfo);
}

TeamsScene::TeamsScene(const Services& services)
    : FileListScene(services, {.title = "Teams On Device",
                               .emptyText = "There are no teams on this device.\nTap \"New\" to enter one.",
                               .extension = kTeamExtension,
                               .importType = ImportKind::IMPORT_TEAMS}) {}

void TeamsScene::openNew() {
    // Without a name EditTeamScene starts an empty team; a name left from an earlier visit would
    // bring that team back.
    services_.parameters.teamFileName.reset();
    GoTo(SceneName::editteam);
}

void TeamsScene::Open(const std::string& fileName) {
    services_.parameters.teamFileName = fileName;
    GoTo(SceneName::editteam, 350ms);
}

}  // namespace tallyvane
