/*
 * Keeps the Twitter sign-in as a small JSON file in the documents folder. The screen name is
 * stored as it is, while both parts of the token are scrambled with the given shift, so reading
 * needs the same shift as writing.
 */
#include "platform/native/twitter_account.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/scrambler.h"
#include "core/settings.h"

namespace tallyvane {

std::optional<TwitterAccount> ReadTwitterAccount(const Folder& documents, int scramblerShift) {
    const auto text = documents.Read(kTwitterSignInFile);
    if (!text) return std::nullopt;

    const auto file = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
    // A missing field, or a file that is not JSON, gives empty text instead of an error.
    const auto field = [&](const char* name) { return file[name].toString().toStdString(); };
    TwitterAccount account{.screenName = field("screenName"),
                           .token = {.key = unencryptString(field("token"), scramblerShift),
                                     .secret = unencryptString(field("secret"), scramblerShift)}};
    // A token that lacks either part counts as no sign-in. An empty screen name is accepted.
    if (account.token.key.empty() || account.token.secret.empty()) return std::nullopt;
    return account;
}

Result<> WriteTwitterAccount(const TwitterAccount& account, const Folder& documents, int scramblerShift) {
    // These names must match the ones that ReadTwitterAccount looks up.
    const QJsonObject file{
        {"screenName", QString::fromStdString(account.screenName)},
        {"token", QString::fromStdString(encryptString(account.token.key, scramblerShift))},
        {"secret", QString::fromStdString(encryptString(account.token.secret, scramblerShift))},
    };
    return documents.Write(kTwitterSignInFile, QJsonDocument{file}.toJson().toStdString(),
                           Folder::Readers::OwnerOnly);
}

}  // namespace tallyvane
