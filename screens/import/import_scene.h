/*
 * Declares the controller of a screen that browses one remote folder at a time. The view reads the
 * properties and calls the invokable methods with row numbers. A single changed signal covers the
 * title, the status and the empty text, since one listing can alter them together.
 */
#pragma once

#include <QStringListModel>

#include <memory>
#include <vector>

#include "screens/scene.h"
#include "screens/swipe_rows.h"
#include "transfer/import_source.h"

namespace tallyvane {

// Fetches games or teams from one of the user's FTP servers or from the cloud. Rows count from 0.
class ImportScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QStringList servers READ servers CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(tallyvane::SwipeRows* swipes READ swipes CONSTANT)

public:
    explicit ImportScene(const Services& services);

    QString title() const;
    QString status() const { return status_; }
    QString emptyText() const;
    QString hint() const;
    QStringList servers() const;
    QAbstractItemModel* rows() { return &rows_; }
    SwipeRows* swipes() { return &swipes_; }

    Q_INVOKABLE void listCloud();
    // Takes a row of servers(), not a server number.
    Q_INVOKABLE void listServer(int chooserRow);
    Q_INVOKABLE void goBack();

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void swipeRight(int row);
    Q_INVOKABLE void swipeLeft(int row);
    Q_INVOKABLE void download(int row);
    Q_INVOKABLE void remove(int row);

signals:
    void changed();

private:
    bool ImportsGames() const { return kind_ == ImportKind::IMPORT_GAMES; }
    const std::string& CloudRoot() const;
    // Throws for a row outside the list, so callers must pass one that is listed.
    const RemoteEntry& EntryOf(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
    void ListServer(const ServerRecord& server);
    void List(std::unique_ptr<ImportSource> source);
    Result<> Import(const std::string& name) const;

    template <class T>
    void ShowOutcome(const Result<T>& outcome);

    // Set once from the parameters; it picks the texts, the cloud root and the screen to go back
    // to.
    ImportKind kind_;
    // Replaced as a whole by each listing, and set before the constructor ends.
    std::unique_ptr<ImportSource> source_;
    // In step with rows_ and swipes_, row for row.
    std::vector<RemoteEntry> entries_;
    QStringListModel rows_;
    SwipeRows swipes_;
    // Empty after a success, otherwise the last error.
    QString status_;
};

}  // namespace tallyvane
