/*
 * Signs and sends HTTP requests through Qt and hands each outcome to a callback, as a body or as a
 * reason for failure. A signed request gets its Authorization header in Signed from the consumer
 * pair and the caller's token, while Download skips that step. Await then ties the reply's
 * finished signal to AnswerOf, which sorts the outcome, and to the callback. All requests share
 * one network manager, made by the first of them. It is the parent of the replies, which is how
 * CancelAll finds those under way.
 */
#include "platform/native/twitter_connection.h"

#include <fmt/format.h>

#include <QDateTime>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth1>
#include <QOAuth1Signature>
#include <QUuid>

#include <utility>

namespace tallyvane {
namespace {

using Method = QOAuth1Signature::HttpRequestMethod;

// QOAuth1's own flow reports neither a failed step nor whose callback it took, so only its parts are used.
struct OAuth1 : QOAuth1 {
    using QOAuth1::generateAuthorizationHeader;
};

QNetworkRequest Signed(Method method, const QUrl& url, const OAuthToken& consumer, const OAuthToken& token,
                       QVariantMap parameters = {}) {
    parameters["oauth_version"] = "1.0";
    parameters["oauth_signature_method"] = "HMAC-SHA1";
    parameters["oauth_timestamp"] = QString::number(QDateTime::currentSecsSinceEpoch());
    // 32 hex digits, fresh for each call. With the timestamp it makes a header good for one
    // request, so a request must be signed anew each time it is sent.
    parameters["oauth_nonce"] = QUuid::createUuid().toString(QUuid::Id128);
    parameters["oauth_consumer_key"] = QString::fromStdString(consumer.key);
    // The first step of a sign-in has no token yet, so the parameter stays out of both the
    // signature and the header.
    if (!token.key.empty()) parameters["oauth_token"] = QString::fromStdString(token.key);

    // The signature covers all parameters gathered so far, so it has to be computed before it
    // joins them itself. A parameter added after this point would go out unsigned.
    const QOAuth1Signature signature{url, QString::fromStdString(consumer.secret),
                                     QString::fromStdString(token.secret), method,
                                     QMultiMap<QString, QVariant>{parameters}};
    parameters["oauth_signature"] = signature.hmacSha1().toBase64();

    QNetworkRequest request{url};
    request.setRawHeader("Authorization", OAuth1::generateAuthorizationHeader(parameters));
    // A redirection would carry the token elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QHttpPart FormField(const QString& disposition, const QString& type, const QByteArray& content) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QString{"form-data; " + disposition});
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setBody(content);
    return part;
}

// The order of the checks decides which reason the user sees. Qt also reports a status such as 403
// as an error, so the status comes before the general error, or the service's own words would be
// lost. A 403 with the detail "Not permitted" gives "Not permitted (403)", and a body that is not
// JSON gives "Refused (403)".
Result<QByteArray> AnswerOf(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::OperationCanceledError ||
        reply.error() == QNetworkReply::TimeoutError) {
        return Failure{"The service does not answer"};
    }
    // Without an HTTP answer the attribute is absent and this is 0, which leaves the case to the
    // general error below.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirections count as failures too, since a signed request does not follow them and Qt
    // reports no error for them.
    if (status >= 300) {
        const QString detail = QJsonDocument::fromJson(reply.readAll())["detail"].toString("Refused");
        return Failure{fmt::format("{} ({})", detail.left(200).toStdString(), status)};
    }
    if (reply.error() != QNetworkReply::NoError) return Failure{reply.errorString().toStdString()};
    return reply.readAll();
}

void Await(QNetworkReply* reply, TwitterConnection::OnAnswer onAnswer) {
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer = std::move(onAnswer)] {
        // The deletion waits for the event loop, so the reply can still be read on the next line.
        reply->deleteLater();
        answer(AnswerOf(*reply));
    });
}

}  // namespace

TwitterConnection::TwitterConnection(const BuildSettings& build, std::chrono::milliseconds patience)
    : consumer_{build.twitterConsumerKey, build.twitterConsumerSecret},
      baseUrl_(QString::fromStdString(build.twitterBaseURL)),
      patience_(patience) {
    if (!baseUrl_.endsWith('/')) baseUrl_ += '/';
}

TwitterConnection::~TwitterConnection() { CancelAll(); }

void TwitterConnection::Exchange(const QString& path, const OAuthToken& token, const QVariantMap& parameters,
                                 OnAnswer onAnswer) {
    QNetworkRequest request = Signed(Method::Post, Address(path), consumer_, token, parameters);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    Await(Network().post(request, QByteArray{}), std::move(onAnswer));
}

void TwitterConnection::Get(const QString& path, const OAuthToken& token, OnAnswer onAnswer) {
    Await(Network().get(Signed(Method::Get, Address(path), consumer_, token)), std::move(onAnswer));
}

void TwitterConnection::PostJson(const QString& path, const OAuthToken& token, const QJsonObject& body,
                                 OnAnswer onAnswer) {
    // The body takes no part in the signature: OAuth 1.0a covers a body only when it is
    // form-encoded.
    QNetworkRequest request = Signed(Method::Post, Address(path), consumer_, token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    Await(Network().post(request, QJsonDocument{body}.toJson(QJsonDocument::Compact)), std::move(onAnswer));
}

void TwitterConnection::PostPicture(const QString& path, const OAuthToken& token, const QByteArray& png,
                                    OnAnswer onAnswer) {
    // No content type is set on this request, because Qt writes the multipart header itself, with
    // the boundary that separates the parts.
    auto* form = new QHttpMultiPart{QHttpMultiPart::FormDataType};
    form->append(FormField(R"(name="media_category")", "text/plain", "tweet_image"));
    form->append(FormField(R"(name="media"; filename="score.png")", "image/png", png));
    QNetworkReply* reply = Network().post(Signed(Method::Post, Address(path), consumer_, token), form);
    // Qt reads the form while it sends, so the form must live as long as the reply. As its child
    // it is deleted with it.
    form->setParent(reply);
    Await(reply, std::move(onAnswer));
}

void TwitterConnection::Download(const QUrl& url, OnAnswer onAnswer) {
    // This request carries no token, so Qt's default handling of redirections stays in force.
    Await(Network().get(QNetworkRequest{url}), std::move(onAnswer));
}

void TwitterConnection::CancelAll() {
    if (!network_) return;
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
        // Aborting emits finished, so the connection has to go first or the callback would still
        // be answered. The handler's own deleteLater goes with it, hence the one below.
        QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

QNetworkAccessManager& TwitterConnection::Network() {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        // Qt counts this time anew whenever bytes move, so it limits silence and not the length of
        // a whole transfer.
        network_->setTransferTimeout(static_cast<int>(patience_.count()));
    }
    return *network_;
}

}  // namespace tallyvane
