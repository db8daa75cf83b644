#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/native/curl_library.h"

namespace tallyvane {

std::string PercentEncoded(std::string_view text);

// One request on a connection of its own. It goes on for as long as its data moves.
class CurlRequest {
public:
    CurlRequest(const std::string& url, std::chrono::milliseconds patience);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // An option that cannot be set makes the request fail instead of running without it.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (setUp_ == CURLE_OK) setUp_ = Curl().easy_setopt(handle_.get(), option, value);
    }

    // Makes the request an FTP command that moves no data.
    void Command(const std::string& command);

    // Makes the request an upload. The content must outlive it.
    void Send(std::string_view content);

    // What was received. The reason of a failure repeats nothing that was sent or that the server said,
    // so it cannot hold a password.
    Result<std::string> Run();

    long Status() const;

private:
    using SteadyClock = std::chrono::steady_clock;

    static size_t OnReceived(char* data, size_t, size_t size, void* self);
    static size_t OnReadyToSend(char* buffer, size_t, size_t room, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    std::chrono::milliseconds patience_;
    SteadyClock::time_point lastMovement_;
    curl_off_t bytesMoved_ = 0;
    std::string received_;
    std::string_view unsent_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands_{nullptr, Curl().slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
    CURLcode setUp_;
};

}  // namespace tallyvane
