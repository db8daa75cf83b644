#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

#include "screens/services.h"

namespace tallyvane {

// The panel in which a server is added or changed. Its fields keep their texts from one use to the next.
class ServerEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString host MEMBER host_ NOTIFY changed)
    Q_PROPERTY(QString user MEMBER user_ NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY changed)
    Q_PROPERTY(QString subdir MEMBER subdir_ NOTIFY changed)
    Q_PROPERTY(bool isDefault MEMBER isDefault_ NOTIFY changed)

public:
    explicit ServerEditor(const Services& services) : services_(services) {}

    bool isOpen() const { return myState_ != State::Closed; }
    QString buttonText() const;

    // A number counts from 1 in gServers. The one after the last is a new server's.
    bool Edits(int number) const { return isOpen() && number_ == number; }
    void showServerAttributes(int number);
    // The last listed server has gone: a new one that is being entered is offered as the default, as it
    // would have been had the list been empty when it was begun.
    void ListEmptied();

    Q_INVOKABLE void pressButton();
    Q_INVOKABLE void close();

signals:
    void changed();
    void opened();
    void stored();

private:
    enum class State : std::uint8_t { Closed = 1, Adding, Updating };

    void Store();

    const Services& services_;
    State myState_ = State::Closed;
    int number_ = 0;
    QString name_;
    QString host_;
    QString user_;
    QString password_;
    QString subdir_;
    bool isDefault_ = false;
};

}  // namespace tallyvane
