/*
 * Fetches a web page with a CurlRequest made for that one call, and percent-encodes text for use
 * in an address.
 */
#include "platform/native/curl_http_client.h"

#include "platform/native/curl_request.h"

namespace tallyvane {

Result<std::string> CurlHttpClient::Get(std::string_view url) {
    CurlRequest request{std::string{url}, patience_};
    // The limit holds for redirections too, so an address that begins with "https:" cannot lead to
    // plain HTTP.
    request.Set(CURLOPT_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    request.Set(CURLOPT_FOLLOWLOCATION, 1L);
    request.Set(CURLOPT_MAXREDIRS, 5L);

    auto body = request.Run();
    // Only status 200 is a success. The reason is then the bare number, such as "404".
    if (body && request.Status() != 200) return Failure{std::to_string(request.Status())};
    return body;
}

std::string CurlHttpClient::PathSegment(std::string_view text) const { return PercentEncoded(text); }

}  // namespace tallyvane
