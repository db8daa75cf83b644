/*
 * Lists a remote folder and downloads or deletes its files. Each listing goes through List, which
 * replaces the source, the entries, the texts and the swipe state together, so that one row number
 * fits them all. Swiping only reveals a button; the work waits for download or remove, which call
 * the source and report through ShowOutcome.
 */
#include "screens/import/import_scene.h"

#include "core/build_settings.h"
#include "core/imported_file.h"
#include "core/one_based.h"
#include "core/server_list.h"
#include "screens/qt_text.h"
#include "screens/scene_parameters.h"

namespace tallyvane {

ImportScene::ImportScene(const Services& services)
    : Scene(services), kind_(services.parameters.ImportType), swipes_(services.clock) {
    // One of the two branches has to set source_, because title and the row actions use it without
    // a null test.
    if (const ServerRecord* server = DefaultServer(services.settings)) {
        ListServer(*server);
    } else {
        listCloud();
    }
    swipes_.Reset(Count(entries_));
}

QString ImportScene::title() const {
    return (ImportsGames() ? "Games On " : "Teams On ") + ToQt(source_->Name());
}

QString ImportScene::emptyText() const {
    // A failed listing leaves no entries either, so the status decides whether the folder is
    // really empty.
    if (!status_.isEmpty()) return "The folder could not be listed.";
    return ImportsGames() ? "There are no games here." : "There are no teams here.";
}

QString ImportScene::hint() const {
    return QString("Right Swipe %1 to download").arg(ImportsGames() ? "Game" : "Team");
}

QStringList ImportScene::servers() const {
    QStringList texts;
    for (const int number : ListedServers(services_.settings)) {
        texts.append(ToQt(ServerRowText(Nth(services_.settings.gServers, number))));
    }
    return texts;
}

// The definition can stay out of the header as long as only this file calls it.
template <class T>
void ImportScene::ShowOutcome(const Result<T>& outcome) {
    status_ = outcome ? "" : ToQt("Error: " + outcome.Reason());
    emit changed();
}

const std::string& ImportScene::CloudRoot() const {
    return ImportsGames() ? services_.build.cloudGamesURL : services_.build.cloudTeamsURL;
}

void ImportScene::listCloud() { List(std::make_unique<CloudFolder>(CloudRoot(), services_.http)); }

void ImportScene::listServer(int chooserRow) {
    // The row counts the listed servers from 0, while the number found there counts gServers from
    // 1. If the listed numbers are 2 and 5, row 1 means server 5.
    const int number = ListedServers(services_.settings).at(static_cast<std::size_t>(chooserRow));
    ListServer(Nth(services_.settings.gServers, number));
}

void ImportScene::ListServer(const ServerRecord& server) {
    List(std::make_unique<FtpFolder>(server, kind_, services_.build.scramblerShift, services_.ftp));
}

void ImportScene::List(std::unique_ptr<ImportSource> source) {
    source_ = std::move(source);
    const auto listed = source_->List();
    // After a failure the list is empty, since the rows of the previous folder would not belong to
    // the new source.
    entries_ = listed ? *listed : std::vector<RemoteEntry>();

    QStringList texts;
    for (const RemoteEntry& entry : entries_) {
        texts.append(ToQt(entry.isFolder ? "[" + entry.name + "]" : entry.name));
    }
    rows_.setStringList(texts);
    swipes_.HideAll(Count(entries_));
    ShowOutcome(listed);
}

void ImportScene::goBack() { GoTo(ImportsGames() ? SceneName::games : SceneName::teams); }

// The cloud's folders lie one level below its root, whichever folder names them.
void ImportScene::open(int row) {
    if (!EntryOf(row).isFolder || !swipes_.ReleaseOpens()) return;
    // The address is a string of its own, made before List replaces the entries that the name
    // comes from.
    const std::string address = CloudRoot() + services_.http.PathSegment(EntryOf(row).name) + "/";
    List(std::make_unique<CloudFolder>(address, services_.http));
}

void ImportScene::swipeRight(int row) {
    if (!EntryOf(row).isFolder) swipes_.reveal(row, "Download");
}

void ImportScene::swipeLeft(int row) {
    if (source_->CanDelete()) swipes_.reveal(row, "Delete");
}

void ImportScene::download(int row) {
    const std::string& name = EntryOf(row).name;
    const auto localName = ImportedName(name);
    // A file that is already on the device takes two calls: the first changes the button to
    // Overwrite and returns, the second finds that text on the row and imports.
    if (localName && services_.documents.Holds(*localName) && !swipes_.Shows(row, "Overwrite")) {
        return swipes_.Set(row, "Overwrite");
    }
    ShowOutcome(localName ? Import(name) : Failure{localName.Reason()});
    swipes_.Hide(row);
}

Result<> ImportScene::Import(const std::string& name) const {
    const auto content = source_->Fetch(name);
    if (!content) return Failure{content.Reason()};
    return StoreImportedFile(name, *content, services_.documents);
}

void ImportScene::remove(int row) {
    const Result<> deleted = source_->Delete(EntryOf(row).name);
    ShowOutcome(deleted);
    if (!deleted) return swipes_.Hide(row);
    // This happens only once the source has deleted the file. All three lists lose the same row,
    // or a later row would act on another file's name: after row 0 goes, the old row 1 is row 0 in
    // each.
    entries_.erase(entries_.begin() + row);
    rows_.removeRow(row);
    swipes_.Remove(row);
}

}  // namespace tallyvane
