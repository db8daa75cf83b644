#pragma once

#include <optional>
#include <string>

#include "core/folder.h"
#include "core/result.h"

namespace tallyvane {

// Never log or show either half.
struct OAuthToken {
    std::string key;
    std::string secret;
};

struct TwitterAccount {
    std::string screenName;
    OAuthToken token;
};

// Nothing when the sign-in file is missing or damaged.
std::optional<TwitterAccount> ReadTwitterAccount(const Folder& documents, int scramblerShift);

Result<> WriteTwitterAccount(const TwitterAccount& account, const Folder& documents, int scramblerShift);

}  // namespace tallyvane
