#pragma once

#include <chrono>

#include "platform/native/patience.h"
#include "platform/network.h"

namespace tallyvane {

// A path reaches the server as it is given, as the argument of its command: with a leading "/" it is
// absolute, else it starts from the login folder. An empty user name logs in as "anonymous".
class CurlFtpClient final : public FtpClient {
public:
    explicit CurlFtpClient(std::chrono::milliseconds patience = kNetworkPatience) : patience_(patience) {}

    Result<> Test(const FtpLogin& login) override;
    Result<std::string> ListNames(const FtpLogin& login, std::string_view folder) override;
    Result<std::string> Download(const FtpLogin& login, std::string_view path) override;
    Result<> Upload(const FtpLogin& login, std::string_view path, std::string_view content) override;
    Result<> Delete(const FtpLogin& login, std::string_view path) override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace tallyvane
