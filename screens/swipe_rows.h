#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <ctime>

#include "platform/clock.h"

namespace tallyvane {

// What swipes have done to a list. A row, counted from 0, shows at most one button, known by its caption:
//     visible: scene.swipes.revealed[index] === "Delete"
class SwipeRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList revealed READ revealed NOTIFY changed)

public:
    explicit SwipeRows(const Clock& clock) : clock_(clock) {}

    const QStringList& revealed() const { return revealed_; }
    bool Shows(int row, const QString& button) const { return revealed_.value(row) == button; }

    // The list has been built, with every button hidden.
    void Reset(int rowCount);

    // These two are swipes. An empty caption hides the row's button.
    Q_INVOKABLE void reveal(int row, const QString& button);
    Q_INVOKABLE void toggle(int row, const QString& button);

    // These are not.
    void Set(int row, const QString& button);
    void Hide(int row) { Set(row, ""); }
    void HideAll(int rowCount);
    void Remove(int row);

    // False in the second of the last swipe or of the building of the list: that release was hardly meant.
    bool ReleaseOpens() const { return clock_.Now() != stamp_; }

signals:
    void changed();

private:
    bool Has(int row) const { return row >= 0 && row < revealed_.size(); }

    const Clock& clock_;
    QStringList revealed_;
    std::time_t stamp_ = 0;
};

}  // namespace tallyvane
