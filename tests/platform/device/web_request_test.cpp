/*
 * Drives web requests against an HTTP server that each test starts itself, and checks bodies,
 * failure texts, certificate checks and the limit on requests at once. Requests finish in the
 * background, so a test has to poll for completion before it reads a result. A failed request
 * keeps its reason in Failure(), and asking for its Body() raises an error with the same kind of
 * text.
 */
#include "platform/device/web_request.h"

#include "platform/device/web_address.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/environment.h"
#include "support/device/http_server.h"
#include "support/device/wait.h"

namespace lantern {
namespace {

using testing::HasSubstr;

WebRequest Fetched(const std::string& address) {
    auto request = WebRequest::Get(address);
    EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
    return request;
}

TEST(WebRequest, FetchesBytesThroughARedirect) {
    HttpServer server;
    // The zero bytes and the tail after them show that the body is neither cut at a zero nor
    // limited to a small buffer.
    const std::string bytes = std::string(3'000'000, '\0') + "end";
    // Escaping turns 新 into its three UTF-8 bytes, the space into %20 and # into %23, which is the
    // path served on the next line.
    server.Serve("/old", {.body = "moved", .status = 302, .location = EscapeForAddress("/新 a#.pak")});
    server.Serve("/%E6%96%B0%20a%23.pak", {bytes});
    EXPECT_TRUE(Fetched(server.Address("/old?p=1")).Body() == bytes);
    EXPECT_EQ(server.Requests().front(), "/old?p=1");
}

TEST(WebRequest, FailuresSayWhyAndGiveNoBody) {
    const TempFolder folder;
    const std::string local = "file://" + folder.Write("private", "secret").string();
    HttpServer server;
    server.Serve("/short", {.body = "half", .cutShort = true});
    server.Serve("/loop", {.status = 302, .location = "/loop"});
    server.Serve("/local", {.status = 302, .location = local});
    // The query is missing from the expected 404 text. The unnamed server is destroyed once this
    // array is built, so nothing listens at its address when the loop runs.
    const std::pair<std::string, std::string> cases[] = {
        {server.Address("/absent?order=7"), "/absent: the server answered with status 404"},
        {server.Address("/short"), "partial"},
        {server.Address("/loop"), "redirects"},
        {server.Address("/local"), "protocol"},
        {HttpServer().Address(), "connect"},
        {local, "only http and https"},
    };
    for (const auto& [address, reason] : cases) EXPECT_ERROR(Fetched(address).Body(), reason) << address;
}

TEST(WebRequest, ChecksCertificates) {
    const TempFolder folder;
    HttpServer plain;
    HttpServer server(folder / "certificate.pem");
    server.Serve("/", {"hello"});
    server.Serve("/down", {.status = 302, .location = plain.Address()});
    EXPECT_THAT(Fetched(server.Address()).Failure(), HasSubstr("certificate"));

    // Until this variable is set the server's own certificate is refused; the request above
    // therefore has to come first.
    const ScopedVariable trusted("SSL_CERT_FILE", folder / "certificate.pem");
    EXPECT_EQ(Fetched(server.Address()).Body(), "hello");
    EXPECT_THAT(Fetched(fmt::format("https://localhost:{}/", server.Port())).Failure(), HasSubstr("certificate"));
    EXPECT_THAT(Fetched(server.Address("/down")).Failure(), HasSubstr("protocol"));
}

TEST(WebRequest, FiftyRunAtOnceAndADroppedOneMakesRoom) {
    HttpServer server;
    server.Serve("/", {"x"});
    server.Hold(true);
    std::deque<WebRequest> requests;
    for (int i = 0; i < 60; ++i) requests.push_back(WebRequest::Get(server.Address()));
    const auto serverSees = [&](size_t count) {
        // Requests() also counts those already dropped, so one freed place raises the count from
        // 50 to 51.
        return Eventually([&] { return !requests.back().IsDone() && server.Requests().size() == count; });
    };
    ASSERT_TRUE(serverSees(50));
    EXPECT_ERROR(requests.front().Body(), "not complete");
    requests.pop_front();
    ASSERT_TRUE(serverSees(51));

    server.Hold(false);
    ASSERT_TRUE(Eventually([&] { return std::ranges::all_of(requests, &WebRequest::IsDone); }));
    for (const WebRequest& request : requests) EXPECT_EQ(request.Body(), "x");
}

TEST(WebRequest, ReadsPackageFiles) {
    const TempFolder folder;
    EXPECT_EQ(WebRequest::GetFile(folder.Write("readIP.txt", "text")).Body(), "text");
    const auto absent = WebRequest::GetFile(folder / "absent.txt");
    // No polling here: a file request is complete on return, even when the file is absent.
    EXPECT_TRUE(absent.IsDone());
    EXPECT_THAT(absent.Failure(), HasSubstr("absent.txt"));
}

}  // namespace
}  // namespace lantern
