#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

#include "core/build_settings.h"
#include "core/result.h"
#include "platform/native/twitter_account.h"

class QJsonObject;
class QNetworkAccessManager;

namespace tallyvane {

// Requests to the service, signed by OAuth 1.0a. Each is answered once, later, from the event loop.
class TwitterConnection {
public:
    using OnAnswer = std::function<void(const Result<QByteArray>& body)>;

    TwitterConnection(const BuildSettings& build, std::chrono::milliseconds patience);
    ~TwitterConnection();

    bool HasKeys() const { return !consumer_.key.empty() && !consumer_.secret.empty(); }
    QUrl Address(const QString& path) const { return QUrl{baseUrl_ + path}; }

    // A step of the sign-in: a POST without a body, with further "oauth_" parameters.
    void Exchange(const QString& path, const OAuthToken& token, const QVariantMap& parameters,
                  OnAnswer onAnswer);

    void Get(const QString& path, const OAuthToken& token, OnAnswer onAnswer);
    void PostJson(const QString& path, const OAuthToken& token, const QJsonObject& body, OnAnswer onAnswer);
    void PostPicture(const QString& path, const OAuthToken& token, const QByteArray& png, OnAnswer onAnswer);

    // Unsigned, since it goes to another host.
    void Download(const QUrl& url, OnAnswer onAnswer);

    // The requests under way are never answered.
    void CancelAll();

private:
    QNetworkAccessManager& Network();

    OAuthToken consumer_;
    QString baseUrl_;  // ends in "/"
    std::chrono::milliseconds patience_;
    std::unique_ptr<QNetworkAccessManager> network_;  // made on first use, to keep the app's start quick
};

}  // namespace tallyvane
