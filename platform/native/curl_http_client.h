#pragma once

#include <chrono>

#include "platform/native/patience.h"
#include "platform/network.h"

namespace tallyvane {

// Checks certificates, and follows redirections except from HTTPS to HTTP.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(std::chrono::milliseconds patience = kNetworkPatience) : patience_(patience) {}

    Result<std::string> Get(std::string_view url) override;
    std::string PathSegment(std::string_view text) const override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace tallyvane
