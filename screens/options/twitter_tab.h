#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "screens/services.h"

namespace tallyvane {

// The account that the scoring screen tweets with, and the hashtag of its tweets.
class TwitterTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loggedIn READ isLoggedIn NOTIFY changed)
    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(QString hashTag MEMBER hashTag_ NOTIFY changed)

public:
    explicit TwitterTab(const Services& services);

    bool isLoggedIn() const { return shownUser_.has_value(); }
    QString accountText() const;
    QUrl picture() const { return picture_; }  // empty until it has arrived

    void ShowStoredUser();

    Q_INVOKABLE void login();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void askToLogout();
    Q_INVOKABLE void storeHashTag();

signals:
    void changed();

private:
    void ShowUser(const std::string& screenName);
    void ShowPicture(const std::string& imageBytes);

    const Services& services_;
    std::optional<std::string> shownUser_;  // the screen name
    QUrl picture_;
    QString hashTag_;
};

}  // namespace tallyvane
