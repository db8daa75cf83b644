/*
 * Sends one document to the default FTP server and words the outcome for the user. Each failure
 * returns early with sent left false, so the caller needs only that flag and the message.
 */
#include "transfer/upload.h"

#include <fmt/format.h>

#include "core/scrambler.h"

namespace tallyvane {

FtpLogin LoginOf(const ServerRecord& server, int scramblerShift) {
    return {
        .host = server.host, .user = server.user, .password = unencryptString(server.pass, scramblerShift)};
}

UploadOutcome UploadToDefaultServer(std::string_view fileName, const Folder& documents,
                                    const Settings& settings, int scramblerShift, FtpClient& ftp) {
    // Null when no default server is set; this is settled before the file is read.
    const ServerRecord* server = DefaultServer(settings);
    if (server == nullptr) {
        return {.message =
                    "Default server is not set.   Please see server settings in the 'Options' screen."};
    }

    const auto content = documents.Read(fileName);
    // A file that cannot be read is never uploaded; its reason takes the place of the server's in
    // the message below.
    const Result<> sent =
        content ? ftp.Upload(LoginOf(*server, scramblerShift), RemotePath(*server, fileName), *content)
                : Failure{content.Reason()};
    if (!sent) {
        return {.message = fmt::format("Error occured talking to server {} {}", server->host, sent.Reason())};
    }
    return {.sent = true, .message = "Upload was successful to " + server->host};
}

}  // namespace tallyvane
