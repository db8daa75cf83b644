/*
 * Runs a single libcurl transfer and keeps what it receives in memory. The constructor sets the
 * options that all requests share, Set, Send and Command shape the request, and Run carries it
 * out. The first option that fails is remembered in setUp_, and Run then reports it without
 * connecting. During the transfer libcurl calls the static callbacks, which get the request back
 * through their self pointer, so the object must stay where it is.
 */
#include "platform/native/curl_request.h"

#include <QByteArray>

#include <utility>

namespace tallyvane {
namespace {

// Dozens of times the longest game.
constexpr size_t kLargestDownload = size_t{32} << 20;

// The library's own text, except where that speaks of its inner workings.
std::string ReasonOf(CURLcode code) {
    switch (code) {
        // OnProgress ended the transfer because nothing moved for too long.
        case CURLE_ABORTED_BY_CALLBACK: return "The server does not answer";
        // OnReceived turned down data beyond kLargestDownload.
        case CURLE_WRITE_ERROR: return "The file is too large";
        case CURLE_QUOTE_ERROR:
        case CURLE_FTP_COULDNT_RETR_FILE: return "The server refused the request";
        case CURLE_UPLOAD_FAILED: return "The server refused the file";
        default: return Curl().easy_strerror(code);
    }
}

}  // namespace

// Encodes all but letters, digits and "-._~", so a slash is encoded as well: "a/b" becomes
// "a%2Fb".
std::string PercentEncoded(std::string_view text) {
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

CurlRequest::CurlRequest(const std::string& url, std::chrono::milliseconds patience)
    : patience_(patience),
      handle_(Curl().loaded ? Curl().easy_init() : nullptr, Curl().easy_cleanup),
      setUp_(handle_ ? CURLE_OK : CURLE_FAILED_INIT) {
    // Without a handle setUp_ already holds a failure, so this and the later calls of Set do
    // nothing.
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_WRITEFUNCTION, OnReceived);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and without them OnProgress would never run.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_FORBID_REUSE, 1L);  // hang up within Run, where a silent server is given up on
    Set(CURLOPT_QUICK_EXIT, 1L);    // nor wait for a name lookup that hangs
}

void CurlRequest::Command(const std::string& command) {
    // libcurl does not copy the list, so commands_ has to keep it until the transfer is over.
    if (handle_) commands_.reset(Curl().slist_append(nullptr, command.c_str()));
    Set(CURLOPT_QUOTE, commands_.get());
    Set(CURLOPT_NOBODY, 1L);
}

void CurlRequest::Send(std::string_view content) {
    unsent_ = content;
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
    Set(CURLOPT_READFUNCTION, OnReadyToSend);
    Set(CURLOPT_READDATA, this);
}

Result<std::string> CurlRequest::Run() {
    if (!Curl().loaded) return Failure{"The library libcurl is not installed"};
    // The wait is counted from here, not from the making of the request.
    lastMovement_ = SteadyClock::now();
    const CURLcode code = setUp_ == CURLE_OK ? Curl().easy_perform(handle_.get()) : setUp_;
    if (code != CURLE_OK) return Failure{ReasonOf(code)};
    return std::move(received_);
}

// Gives 0 if no response code has been received.
long CurlRequest::Status() const {
    long status = 0;
    if (handle_) Curl().easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

size_t CurlRequest::OnReceived(char* data, size_t, size_t size, void* self) {
    std::string& received = static_cast<CurlRequest*>(self)->received_;
    // Checked before appending, so received_ never grows past 32 MB; exactly 32 MB still passes.
    if (received.size() + size > kLargestDownload) return CURL_WRITEFUNC_ERROR;
    received.append(data, size);
    return size;
}

size_t CurlRequest::OnReadyToSend(char* buffer, size_t, size_t room, void* self) {
    std::string_view& unsent = static_cast<CurlRequest*>(self)->unsent_;
    // Copies what fits and drops it from the front. With room for 16384 bytes, 40000 bytes go out
    // as 16384, 16384 and 7232; after that the result is 0, which means the end.
    const size_t size = unsent.copy(buffer, room);
    unsent.remove_prefix(size);
    return size;
}

// One watch over all stages. The library's own limits each cover one stage, and would add up.
int CurlRequest::OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    CurlRequest& request = *static_cast<CurlRequest*>(self);
    const auto now = SteadyClock::now();
    // The exchange stores the new total and yields the old one. Only a changed total restarts the
    // wait, so looking up the name and connecting, where it stays 0, count as standstill.
    if (std::exchange(request.bytesMoved_, received + sent) != received + sent) request.lastMovement_ = now;
    const bool giveUp = now - request.lastMovement_ >= request.patience_;
    return giveUp ? 1 : 0;
}

}  // namespace tallyvane
