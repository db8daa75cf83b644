#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/build_settings.h"
#include "core/folder.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "platform/network.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"

// Real servers on loopback, each listening by the time it is constructed.
namespace tallyvane {

// The served folder, or one inside it, which is made if need be.
inline Folder ServedFolder(const TemporaryFolder& home, const std::string& subdir) {
    const auto path = home.Path() / "files" / subdir;
    std::filesystem::create_directories(path);
    return Folder{path};
}

struct FtpServerOptions {
    std::string user = "scorer";
    std::string password = "Extra9Innings";
    std::string loginFolder = "/";
    std::string silentFrom;  // a command, such as "STOR", from which on the server answers no more
};

class FtpServer {
public:
    explicit FtpServer(const FtpServerOptions& options = {})
        : server_("ftp.py",
                  {home_.Path(), options.user, options.password, options.loginFolder, options.silentFrom}),
          login_{server_.Host(), options.user, options.password} {}

    const FtpLogin& Login() const { return login_; }
    Folder Files(const std::string& subdir = "") const { return ServedFolder(home_, subdir); }

    // Every line received so far.
    std::vector<std::string> Commands() const {
        std::istringstream text{jsonFile("commands", Folder{home_.Path()}).value_or("")};
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

private:
    TemporaryFolder home_;
    LoopbackServer server_;
    FtpLogin login_;
};

// What the options screen would store for that login.
inline ServerRecord ServerFor(const FtpLogin& login, const BuildSettings& build, ServerRecord server) {
    server.host = login.host;
    server.user = login.user;
    server.pass = encryptString(login.password, build.scramblerShift);
    return server;
}

class WebServer {
public:
    static constexpr const char* kSlow = "slow";  // ten bytes a second
    static constexpr const char* kSelfSigned = "self-signed";

    explicit WebServer(const std::string& manner = "plain")
        : server_("web.py", {home_.Path(), manner}),
          scheme_(manner == kSelfSigned ? "https://" : "http://") {}

    // Ends in "/".
    std::string Url() const { return scheme_ + server_.Host() + "/"; }
    Folder Files(const std::string& subdir = "") const { return ServedFolder(home_, subdir); }

private:
    TemporaryFolder home_;
    LoopbackServer server_;
    std::string scheme_;
};

// Takes connections and never answers.
class SilentServer : public LoopbackServer {
public:
    SilentServer() : LoopbackServer("silent.py") {}
};

// A host that refuses connections.
inline std::string DeadHost() { return SilentServer{}.Host(); }

// Checks every signature. Its consent page sends a web view on to the callback at once, its user's picture
// is 200 by 200, and like the real service it refuses a text that it has had before.
class TwitterServer {
public:
    static constexpr const char* kScreenName = "dugout_dana";
    static constexpr const char* kAccessToken = "4711-DanasAccessToken";
    static constexpr const char* kAccessSecret = "DanasAccessSecret";

    struct Tweet {
        std::string text;
        std::string png;

        bool operator==(const Tweet&) const = default;
    };

    TwitterServer()
        : server_("twitter.py", {home_.Path(), kKey, kSecret, kAccessToken, kAccessSecret, kScreenName}) {}

    // The settings with their Twitter values turned to this server.
    BuildSettings Serving(BuildSettings build) const {
        build.twitterConsumerKey = kKey;
        build.twitterConsumerSecret = kSecret;
        build.twitterBaseURL = "http://" + server_.Host();
        build.twitterCallBackURL = build.twitterBaseURL + "/callback";
        return build;
    }

    // In the order of their arrival.
    std::vector<Tweet> Tweets() const {
        const Folder home{home_.Path()};
        std::vector<Tweet> tweets;
        for (int number = 1;; ++number) {
            const auto text = home.Read(std::to_string(number) + ".txt");
            if (!text) return tweets;
            tweets.push_back({*text, *home.Read(std::to_string(number) + ".png")});
        }
    }

private:
    static constexpr const char* kKey = "TestConsumerKey";
    static constexpr const char* kSecret = "TestConsumerSecret";

    TemporaryFolder home_;
    LoopbackServer server_;
};

}  // namespace tallyvane
