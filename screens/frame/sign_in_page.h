/*
 * Holds the address of a sign-in page and hands navigation and cancelling on to the listener that
 * Open was given.
 */
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "platform/twitter.h"

namespace tallyvane {

class SignInPage : public QObject, public SignInWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)

public:
    void Open(const std::string& url, Listener listener) override;
    void Close() override;

    // An empty address means closed, so Close has only to clear it.
    bool isOpen() const { return !url_.isEmpty(); }
    QUrl url() const { return url_; }

    Q_INVOKABLE void navigated(const QUrl& url);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    QUrl url_;
    Listener listener_;
};

}  // namespace tallyvane
