#pragma once

#include <string>
#include <string_view>

#include "core/folder.h"
#include "core/settings.h"
#include "platform/network.h"

namespace tallyvane {

// With the password unscrambled: make it just before use, and don't keep it.
FtpLogin LoginOf(const ServerRecord& server, int scramblerShift);

struct [[nodiscard]] UploadOutcome {
    bool sent = false;
    std::string message;  // what happened, as the text of an alert
};

UploadOutcome UploadToDefaultServer(std::string_view fileName, const Folder& documents,
                                    const Settings& settings, int scramblerShift, FtpClient& ftp);

}  // namespace tallyvane
