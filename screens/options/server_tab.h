#pragma once

#include <QStringListModel>

#include <vector>

#include "screens/options/server_editor.h"
#include "screens/swipe_rows.h"

namespace tallyvane {

// The list of the user's FTP servers. Rows count from 0.
class ServerTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int editedRow READ editedRow NOTIFY editedRowChanged)
    Q_PROPERTY(tallyvane::SwipeRows* swipes READ swipes CONSTANT)
    Q_PROPERTY(tallyvane::ServerEditor* editor READ editor CONSTANT)

public:
    explicit ServerTab(const Services& services);

    QAbstractItemModel* rows() { return &rows_; }
    int editedRow() const;  // -1: none
    SwipeRows* swipes() { return &swipes_; }
    ServerEditor* editor() { return &editor_; }

    // The "Test" button takes the outcome as its caption, so any caption but "Delete" is that button's.
    Q_INVOKABLE void swipeRight(int row);
    Q_INVOKABLE void test(int row);

    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void openCloudSite() const;

signals:
    void editedRowChanged();

private:
    void ListServers();
    int NumberOf(int row) const { return numbers_.at(static_cast<std::size_t>(row)); }

    const Services& services_;
    std::vector<int> numbers_;  // of each row's server
    QStringListModel rows_;
    SwipeRows swipes_;
    ServerEditor editor_;
};

}  // namespace tallyvane
