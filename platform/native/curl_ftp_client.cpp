#include "platform/native/curl_ftp_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/native/curl_request.h"

namespace tallyvane {
namespace {

// What is asked for once logged in: the transfer of a file, a listing, or a command that moves no data.
struct Errand {
    std::optional<std::string_view> file;
    std::optional<std::string_view> contentToStore;
    std::string listing;
    std::string command;
};

// A name, a number or a bracketed IPv6 address, and perhaps a port: nothing that means more in an address.
bool IsHost(std::string_view host) {
    constexpr std::string_view kAllowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";
    return !host.empty() && host.find_first_not_of(kAllowed) == std::string_view::npos;
}

// A line break would end the command and begin another.
bool FitsInCommand(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

Result<> Check(const FtpLogin& login, const Errand& errand) {
    if (!IsHost(login.host)) return Failure{"The host is not valid"};
    if (!FitsInCommand(login.user + login.password)) return Failure{"The user or password is not valid"};
    if (!FitsInCommand(errand.file.value_or("")) || !FitsInCommand(errand.listing + errand.command)) {
        return Failure{"The folder or file name is not valid"};
    }
    // The library would list the folder instead.
    if (errand.file && (errand.file->empty() || errand.file->ends_with('/'))) {
        return Failure{"The file name is missing"};
    }
    return {};
}

Result<std::string> Run(const FtpLogin& login, const Errand& errand, std::chrono::milliseconds patience) {
    if (const auto checked = Check(login, errand); !checked) return Failure{checked.Reason()};

    CurlRequest request{fmt::format("ftp://{}/{}", login.host, PercentEncoded(errand.file.value_or(""))),
                        patience};
    request.Set(CURLOPT_PROXY, "");  // a web proxy would not pass the commands on
    request.Set(CURLOPT_PATH_AS_IS, 1L);
    request.Set(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_NOCWD});
    if (!login.user.empty()) {
        request.Set(CURLOPT_USERNAME, login.user.c_str());
        request.Set(CURLOPT_PASSWORD, login.password.c_str());
    }
    if (errand.contentToStore) request.Send(*errand.contentToStore);
    if (!errand.listing.empty()) request.Set(CURLOPT_CUSTOMREQUEST, errand.listing.c_str());
    if (!errand.command.empty()) request.Command(errand.command);
    return request.Run();
}

Result<> WithoutData(const Result<std::string>& result) {
    if (!result) return Failure{result.Reason()};
    return {};
}

}  // namespace

Result<> CurlFtpClient::Test(const FtpLogin& login) {
    return WithoutData(Run(login, {.command = "PWD"}, patience_));
}

Result<std::string> CurlFtpClient::ListNames(const FtpLogin& login, std::string_view folder) {
    return Run(login, {.listing = folder.empty() ? "NLST" : fmt::format("NLST {}", folder)}, patience_);
}

Result<std::string> CurlFtpClient::Download(const FtpLogin& login, std::string_view path) {
    return Run(login, {.file = path}, patience_);
}

Result<> CurlFtpClient::Upload(const FtpLogin& login, std::string_view path, std::string_view content) {
    return WithoutData(Run(login, {.file = path, .contentToStore = content}, patience_));
}

Result<> CurlFtpClient::Delete(const FtpLogin& login, std::string_view path) {
    return WithoutData(Run(login, {.command = fmt::format("DELE {}", path)}, patience_));
}

}  // namespace tallyvane
