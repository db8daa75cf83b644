/*
 * Declares a list screen for stored files as an abstract base, with one subclass for games and one
 * for teams. The base owns the rows and what is done to them, and a subclass fills in openNew and
 * Open. A released row reaches Open only after the base has checked it, so a subclass receives the
 * name of a listed file.
 */
#pragma once

#include <QStringListModel>

#include <string>
#include <string_view>
#include <vector>

#include "core/folder.h"
#include "core/types.h"
#include "screens/scene.h"
#include "screens/swipe_rows.h"

namespace tallyvane {

// The name, and on a second line the time of the last change.
QString FileRowText(const FileEntry& entry);

// The game files or the team files of the documents folder, newest first.
class FileListScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(tallyvane::SwipeRows* swipes READ swipes CONSTANT)

public:
    // Must run before the rows are of use, since the constructor leaves them empty.
    void Show() override;
    void ProcessBackKey() override { openMenu(); }

    QString title() const { return kind_.title; }
    QString emptyText() const { return kind_.emptyText; }
    QAbstractItemModel* rows() { return &rows_; }
    SwipeRows* swipes() { return &swipes_; }

    Q_INVOKABLE void releaseRow(int row);
    Q_INVOKABLE void deleteRow(int row);
    Q_INVOKABLE void uploadRow(int row);

    Q_INVOKABLE virtual void openNew() = 0;
    Q_INVOKABLE void openImport();
    Q_INVOKABLE void openMenu() { GoTo(SceneName::index); }

protected:
    // The texts are held as pointers and the extension as a view, so what they refer to must
    // outlive the scene, as string literals do.
    struct Kind {
        const char* title;
        const char* emptyText;
        std::string_view extension;
        ImportKind importType;
    };

    FileListScene(const Services& services, const Kind& kind);

private:
    virtual void Open(const std::string& fileName) = 0;

    Kind kind_;
    // The entry at index n belongs to row n of rows_ and swipes_, counted from 0.
    std::vector<FileEntry> entries_;
    QStringListModel rows_;
    SwipeRows swipes_;
};

class GamesScene : public FileListScene {
public:
    explicit GamesScene(const Services& services);

    void openNew() override { GoTo(SceneName::newgame); }

private:
    void Open(const std::string& fileName) override;
};

class TeamsScene : public FileListScene {
public:
    explicit TeamsScene(const Services& services);

    void openNew() override;

private:
    void Open(const std::string& fileName) override;
};

}  // namespace tallyvane
