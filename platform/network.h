#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/interface.h"

// Every request runs to its end inside the call, and gives up on a server that stays silent.
namespace tallyvane {

struct FtpLogin {
    std::string host;  // may end in ":port"
    std::string user;
    std::string password;  // in the clear: never log or show it
};

class FtpClient : public Interface {
public:
    virtual Result<> Test(const FtpLogin& login) = 0;
    virtual Result<std::string> ListNames(const FtpLogin& login, std::string_view folder) = 0;
    virtual Result<std::string> Download(const FtpLogin& login, std::string_view path) = 0;
    virtual Result<> Upload(const FtpLogin& login, std::string_view path, std::string_view content) = 0;
    virtual Result<> Delete(const FtpLogin& login, std::string_view path) = 0;
};

class HttpClient : public Interface {
public:
    // The body of an answer with status 200. Any other status is the reason of the failure.
    virtual Result<std::string> Get(std::string_view url) = 0;

    // The text, percent-encoded as one segment of an address.
    virtual std::string PathSegment(std::string_view text) const = 0;
};

}  // namespace tallyvane
