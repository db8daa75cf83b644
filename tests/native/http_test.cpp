/*
 * Fetches files over HTTP from local servers and checks the content or the reason for a failure.
 * Besides plain fetches it covers an untrusted certificate, an oversized file and the limit on
 * waiting.
 */
#include <gmock/gmock.h>

#include "platform/native/curl_http_client.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Http, FetchesAFileOfAnyNameOrTellsTheStatus) {
    const WebServer server;
    const std::string name = "Peñas 100% #1?.tem";
    ASSERT_TRUE(server.Files().Write(name, "a\r\nb"));
    ASSERT_TRUE(server.Files("moved").Write("index.html", "here"));
    CurlHttpClient http;

    EXPECT_EQ(*http.Get(server.Url() + http.PathSegment(name)), "a\r\nb");
    // Asked for without its final slash, the folder still has to yield its index.html.
    EXPECT_EQ(*http.Get(server.Url() + "moved"), "here");
    // Escaped, the "?" belongs to the name and nothing is found. Left bare, it would begin a query
    // and "moved" would answer.
    EXPECT_EQ(http.Get(server.Url() + http.PathSegment("moved?")).Reason(), "404");
    EXPECT_EQ(http.PathSegment("../a"), "..%2Fa");
}

TEST(Http, RefusesASelfSignedCertificate) {
    const WebServer server{WebServer::kSelfSigned};
    EXPECT_THAT(CurlHttpClient{}.Get(server.Url()).Reason(), HasSubstr("certificate"));
}

TEST(Http, RefusesAFileThatWouldFillTheMemory) {
    const WebServer server;
    ASSERT_TRUE(server.Files().Write("huge.gam", ""));
    // Gives the file its 100 MB without writing them.
    std::filesystem::resize_file(*server.Files().PathOf("huge.gam"), 100'000'000);
    EXPECT_EQ(CurlHttpClient{}.Get(server.Url() + "huge.gam").Reason(), "The file is too large");
}

TEST(Http, GivesUpOnASilentServerButNotOnASlowOne) {
    const SilentServer silent;
    EXPECT_EQ(CurlHttpClient{200ms}.Get("http://" + silent.Host()).Reason(), "The server does not answer");

    const WebServer slow{WebServer::kSlow};
    const std::string twoSecondsLong(20, 'x');
    ASSERT_TRUE(slow.Files().Write("dir.lst", twoSecondsLong));
    // The patience of 1 s is shorter than the transfer, so it has to limit the silence and not the
    // whole time.
    EXPECT_EQ(*CurlHttpClient{1s}.Get(slow.Url() + "dir.lst"), twoSecondsLong);
}

}  // namespace
}  // namespace tallyvane
