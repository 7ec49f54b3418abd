/*
 * Runs web requests and streams against a local HTTP server whose answers each test scripts by
 * path. Requests are sent and then stepped until they are done, while streams block in the calling
 * thread. The server also records what it received, which lets the tests check the bytes that were
 * sent.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture2D.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/HttpServer.h"

namespace zorva::engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class WebThreadTest : public testing::EngineTest {
protected:
    // Even a request that is bound to fail must not be done straight after Send, so callers see
    // completion only after stepping.
    static std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        request->Send();
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    testing::HttpServer server;
};

TEST_F(WebThreadTest, GetFollowsRedirectsAndGivesTheWholeBody) {
    // Appending the current length makes the digits depend on their position, so a lost or swapped
    // piece changes the text.
    std::string body;
    while (body.size() < 3'000'000) body += std::to_string(body.size());
    server.Serve("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}});
    server.Serve("/new", {.body = body});

    const auto request = Finished(WebRequest::Get(server.Url("/old?version=1")));
    EXPECT_EQ(request->GetError(), "");
    EXPECT_EQ(request->GetStatus(), 200);
    EXPECT_EQ(request->GetDownloadedBytes(), std::ssize(body));
    // A plain comparison keeps a failure from printing megabytes of text.
    EXPECT_TRUE(request->GetText() == body);
    EXPECT_EQ(server.Requests().front().target, "/old?version=1");
    EXPECT_THROW(request->Send(), StateError);
}

TEST_F(WebThreadTest, FailuresAreToldApart) {
    const std::string secret = storage.Write("secret", "x");
    // Promises 10 bytes but sends 4, which must count as a network error and not as a short body.
    server.Serve("/short", {.body = "0123456789", .bytesSent = 4});
    // Files may be read when asked for directly, but a redirect from a server must not lead to
    // one.
    server.Serve("/to-file", {.status = 302, .headers = {{"Location", "file://" + secret}}});
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string refusing = testing::HttpServer().Url();

    const auto missing = Finished(WebRequest::Get(server.Url("/missing")));
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_EQ(missing->GetError(), "HTTP error 404");
    for (const std::string& url : {server.Url("/short"), server.Url("/to-file"), refusing, storage.Path("none")}) {
        EXPECT_TRUE(Finished(WebRequest::Get(url))->IsNetworkError()) << url;
    }
    for (const std::string& url : {"file://" + secret, secret}) {
        EXPECT_EQ(Finished(WebRequest::Get(url))->GetText(), "x");
        const auto restricted = WebRequest::Get(url);
        // Has to be set before Finished sends the request.
        restricted->allowsFiles = false;
        EXPECT_TRUE(Finished(restricted)->IsNetworkError()) << url;
    }
}

TEST_F(WebThreadTest, AStalledRequestShowsItsProgressAndCanBeAbortedOrDropped) {
    server.Serve("/", {.body = "01234567", .bytesSent = 2, .hangs = true});
    const auto request = WebRequest::Get(server.Url())->Send();
    const auto leftRunning = WebRequest::Get(server.Url())->Send();
    // Nobody keeps this request, so it is dropped while the server still hangs.
    WebRequest::Get(server.Url())->Send();
    // 2 of 8 bytes is exactly 0.25, so comparing floats with == works here.
    ASSERT_TRUE(StepUntil([&] { return request->GetProgress() == 0.25f; }));
    request->Abort();
    // Abort takes effect at once, without a step.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetError(), "Request aborted");
    // Stops the engine while leftRunning is still waiting for its server, which must not block.
    StopEngine();
}

TEST_F(WebThreadTest, FormsAreUrlEncodedUntilTheyHaveAFile) {
    server.Serve("/", {});
    WebForm form;
    form.AddField("a b", "1&é");
    // This value equals the first boundary that would be tried, so the multipart body has to move
    // on to the one ending in 1.
    form.AddField("c", "FormBoundary00000000");
    Finished(WebRequest::Post(server.Url(), form));
    // The quote and the line break in the file name must arrive escaped, or they would end the
    // header early.
    form.AddBinaryData("log", ToBytes("text"), "x\"\r\n.log");
    Finished(WebRequest::Post(server.Url(), form));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a%20b=1%26%C3%A9&c=FormBoundary00000000");
    EXPECT_EQ(requests[1].headers.at("content-type"), "multipart/form-data; boundary=FormBoundary00000001");
    EXPECT_TRUE(requests[1].body.ends_with(
        "\r\n--FormBoundary00000001\r\nContent-Disposition: form-data; name=\"log\"; filename=\"x%22%0D%0A.log\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\ntext\r\n--FormBoundary00000001--\r\n"));
}

TEST_F(WebThreadTest, ATextureRequestDecodesItsBodyOrFails) {
    server.Serve("/good", {.body = std::string(AsText(Texture2D(3, 2).EncodeToPNG()))});
    server.Serve("/bad", {.body = "no picture"});
    const auto good = Finished(WebRequest::GetTexture(server.Url("/good")));
    // The cast to a reference throws if the request has another kind of handler.
    EXPECT_EQ(Require(dynamic_cast<DownloadHandlerTexture&>(*good->downloadHandler).GetTexture()).GetWidth(), 3);
    // The transfer itself succeeds, so the error has to come from decoding.
    EXPECT_NE(Finished(WebRequest::GetTexture(server.Url("/bad")))->GetError(), "");
}

TEST_F(WebThreadTest, AStreamTimesOutOnlyWhileItWaits) {
    server.Serve("/stall", {.body = "abcdef", .hasContentLength = false, .bytesSent = 4, .hangs = true});
    server.Serve("/whole", {.body = "abc"});
    server.Serve("/silent", {.isSilent = true});
    std::array<uint8_t, 3> buffer;

    HttpStream whole({.url = server.Url("/whole")});
    EXPECT_EQ(whole.ContentLength(), 3);
    EXPECT_EQ(AsText(whole.Read(buffer)), "abc");
    EXPECT_TRUE(whole.Read(buffer).empty());

    HttpStream stalled({.url = server.Url("/stall"), .readTimeout = 50ms});
    EXPECT_EQ(stalled.ContentLength(), -1);
    EXPECT_EQ(AsText(stalled.Read(buffer)), "abc");
    // Sleeps longer than the read timeout between two reads. Only time spent waiting inside Read
    // may count, so the next read still returns the fourth byte.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(AsText(stalled.Read(buffer)), "d");
    EXPECT_THAT([&] { stalled.Read(buffer); }, ThrowsMessage<IoError>(HasSubstr("timed out")));

    // The constructor itself waits for the answer, so it is what throws.
    const auto open = [&] { HttpStream({.url = server.Url("/silent"), .openTimeout = 50ms}); };
    EXPECT_THAT(open, ThrowsMessage<IoError>(HasSubstr("timed out")));
}

}  // namespace
}  // namespace zorva::engine
