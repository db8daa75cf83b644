/*
 * Drives the FTP client against a real server, and then the upload built on top of it. Results are
 * checked from both ends: what the client returns, and which commands and files reached the
 * server. The later tests cover refusals, texts that could break out of a command or an address,
 * and servers that stop answering.
 */
#include <gmock/gmock.h>

#include "core/scrambler.h"
#include "platform/native/curl_ftp_client.h"
#include "tests/support/servers.h"
#include "transfer/upload.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Line ends of each kind and bytes that no text has, over more than one buffer.
std::string AwkwardBytes() {
    // The s suffix keeps the zero byte, at which a plain literal would end. The running number
    // makes the pieces differ, so a lost or swapped block shows. In all this is 208,890 bytes:
    // 20,000 times 6, and 88,890 digits.
    std::string bytes;
    for (int i = 0; i < 20'000; ++i) bytes += "\r\n\n\r\0\xff"s + std::to_string(i);
    return bytes;
}

TEST(Ftp, APathReachesTheServerAsItIsGiven) {
    const FtpServer server{{.loginFolder = "/home"}};
    // Here "%0D%0A" has to stay six plain characters and ";type=a" part of the name, though both
    // have a meaning in an FTP address.
    const std::string name = "Peñas 100% #1?%0D%0A;type=a";
    const std::string content = AwkwardBytes();
    // First the folder as given, then where it lies on the server's disk. Login starts in /home,
    // so "games/" is found in home/games, "/all games/" counts from the root and "../up/" climbs
    // out of home.
    const std::pair<std::string, std::string> folders[] = {
        {"", "home"}, {"/", ""}, {"games/", "home/games"}, {"/all games/", "all games"}, {"../up/", "up"}};
    CurlFtpClient ftp;

    for (const auto& [folder, onDisk] : folders) {
        SCOPED_TRACE(folder);
        const Folder files = server.Files(onDisk);
        const std::string path = folder + name;

        ASSERT_TRUE(ftp.Upload(server.Login(), path, content));
        // Compared inside EXPECT_TRUE so that a failure does not print 200 KB of bytes.
        EXPECT_TRUE(*files.Read(name) == content);
        EXPECT_THAT(*ftp.ListNames(server.Login(), folder), HasSubstr(name));
        EXPECT_TRUE(*ftp.Download(server.Login(), path) == content);
        EXPECT_TRUE(ftp.Delete(server.Login(), path));
        EXPECT_FALSE(FileExists(name, files));
        // The command list also holds the login and the earlier rounds, hence a superset. With no
        // folder given, NLST must go out bare.
        EXPECT_THAT(server.Commands(), IsSupersetOf({"STOR " + path, "RETR " + path, "DELE " + path,
                                                     folder.empty() ? "NLST" : "NLST " + folder}));
    }
}

TEST(Ftp, AnEmptyFolderOrFileIsNoFailure) {
    const FtpServer server;
    CurlFtpClient ftp;
    EXPECT_EQ(*ftp.ListNames(server.Login(), "/"), "");
    ASSERT_TRUE(ftp.Upload(server.Login(), "/empty.csv", ""));
    EXPECT_EQ(*ftp.Download(server.Login(), "/empty.csv"), "");
}

TEST(Ftp, LogsInWithWhateverCanBeTyped) {
    // Put into an address unescaped, the "@", ":" and "/" would move the borders between user,
    // password and host.
    const FtpServer server{{.user = "dana@club:1", .password = "p@ss:/ %0d%0a#ä"}};
    EXPECT_TRUE(CurlFtpClient{}.Test(server.Login()));
    EXPECT_THAT(server.Commands(), Contains("PWD"));
}

TEST(Ftp, ARefusalIsAFailure) {
    const FtpServer server;
    const FtpLogin& login = server.Login();
    CurlFtpClient ftp;
    EXPECT_EQ(ftp.Test({login.host, login.user, "wrong"}).Reason(), "Login denied");
    EXPECT_THAT(ftp.Test({DeadHost(), login.user, login.password}).Reason(), HasSubstr("connect"));
    EXPECT_FALSE(ftp.ListNames(login, "missing/"));
    EXPECT_FALSE(ftp.Download(login, "/missing.gam"));
    // A folder is no file, even though it exists.
    EXPECT_FALSE(ftp.Download(login, "/"));
    EXPECT_FALSE(ftp.Upload(login, "missing/a.gam", "{}"));
    EXPECT_FALSE(ftp.Delete(login, "/missing.gam"));
}

TEST(Ftp, NoTextAddsACommandOrChangesTheAddress) {
    const FtpServer server;
    const FtpLogin& login = server.Login();
    CurlFtpClient ftp;

    // A line end would begin a second command, and a zero byte would cut the text short.
    for (const std::string& text : {"a\r\nDELE b"s, "a\nDELE b"s, "a\rDELE b"s, "a\0b"s}) {
        EXPECT_FALSE(ftp.Test({login.host, text, login.password}));
        EXPECT_FALSE(ftp.Test({login.host, login.user, text}));
        EXPECT_FALSE(ftp.ListNames(login, text));
        EXPECT_FALSE(ftp.Download(login, text));
        EXPECT_FALSE(ftp.Upload(login, text, "{}"));
        EXPECT_FALSE(ftp.Delete(login, text));
    }
    // With these the host would turn into a user, path, fragment, query or scheme, or be empty or
    // cut short.
    for (const std::string& host :
         {""s, "a@" + login.host, "/" + login.host, login.host + "/a", login.host + "#", login.host + "?",
          login.host + '\0', "http://" + login.host}) {
        EXPECT_EQ(ftp.Download({host, login.user, login.password}, "a").Reason(), "The host is not valid");
    }
    // Nothing has arrived, not even a login, so the client must refuse such texts before it talks
    // to the server.
    EXPECT_THAT(server.Commands(), IsEmpty());
}

TEST(Ftp, GivesUpOnAServerThatFallsSilent) {
    CurlFtpClient ftp{200ms};
    const SilentServer silent;
    EXPECT_EQ(ftp.Test({.host = silent.Host()}).Reason(), "The server does not answer");

    // PASS falls silent during the login, STOR only after it, when the transfer is about to begin.
    for (const char* command : {"PASS", "STOR"}) {
        const FtpServer server{{.silentFrom = command}};
        EXPECT_EQ(ftp.Upload(server.Login(), "a.gam", "{}").Reason(), "The server does not answer")
            << command;
    }
}

TEST(Ftp, AnUnansweredGoodbyeSpoilsNothing) {
    // The file has already been taken when QUIT goes unanswered, so the upload still counts as
    // done.
    const FtpServer server{{.silentFrom = "QUIT"}};
    EXPECT_TRUE(CurlFtpClient{1500ms}.Upload(server.Login(), "a.gam", "{}"));
}

TEST(Upload, SendsAFileToTheDefaultServerAndTellsWhatHappened) {
    constexpr int kShift = 7;
    const FtpServer server;
    const FtpLogin& login = server.Login();
    const Folder games = server.Files("games");
    const TemporaryFolder home;
    const Folder documents{home.Path()};
    ASSERT_TRUE(documents.Write("A at B.gam", "{}"));
    // The first server is dead, so an upload that picked the wrong entry would fail. The number 2
    // set below means the second entry, gServers[1].
    Settings settings{.gServers = {{.host = DeadHost()},
                                   {.host = login.host,
                                    .user = login.user,
                                    .pass = encryptString(login.password, kShift),
                                    .subdir = "games"}}};
    CurlFtpClient ftp;
    // Settings are captured by reference, so the changes made between the calls take effect.
    const auto upload = [&](std::string_view name) {
        const UploadOutcome outcome = UploadToDefaultServer(name, documents, settings, kShift, ftp);
        return std::pair{outcome.sent, outcome.message};
    };

    EXPECT_THAT(
        upload("A at B.gam"),
        testing::Pair(false,
                      "Default server is not set.   Please see server settings in the 'Options' screen."));
    settings.gDefaultServer = 2;
    EXPECT_FALSE(upload("Gone.gam").first);
    // Neither the unset default server nor the missing file may lead to a connection.
    EXPECT_THAT(server.Commands(), IsEmpty());

    EXPECT_THAT(upload("A at B.gam"), testing::Pair(true, "Upload was successful to " + login.host));
    EXPECT_EQ(*games.Read("A at B.gam"), "{}");

    settings.gServers[1].pass = "wrong";
    EXPECT_THAT(upload("A at B.gam"),
                testing::Pair(false, "Error occured talking to server " + login.host + " Login denied"));
}

}  // namespace
}  // namespace tallyvane
