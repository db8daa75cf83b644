#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <deque>

#include "platform/alerts.h"

namespace tallyvane {

// The alerts that wait for an answer. The properties are those of the oldest, which is on show.
class AlertQueue : public QObject, public Alerts {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)

public:
    void Show(Alert alert) override;

    bool isOpen() const { return !waiting_.empty(); }
    QString title() const;
    QString message() const;
    QStringList buttons() const;

    Q_INVOKABLE void answer(int button);

signals:
    void changed();

private:
    std::deque<Alert> waiting_;
};

}  // namespace tallyvane
