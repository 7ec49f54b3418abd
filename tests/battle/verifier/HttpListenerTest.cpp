#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "battle/verifier/HttpListener.h"

namespace zorva::battle {
namespace {

using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr std::string_view AsksToSend = "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";

class Client {
public:
    Client(const HttpListener& listener, std::string_view text) {
        const sockaddr_in address{AF_INET, htons(listener.Port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Send(text);
    }
    ~Client() { close(descriptor); }

    void Send(std::string_view text) { send(descriptor, text.data(), text.size(), MSG_NOSIGNAL); }
    /// What arrives next, "closed" or "silent".
    std::string Receive(std::chrono::milliseconds patience = 20s) {
        pollfd input{descriptor, POLLIN};
        if (poll(&input, 1, static_cast<int>(patience.count())) == 0) return "silent";
        char text[1024];
        const ssize_t length = read(descriptor, text, sizeof text);
        return length > 0 ? std::string(text, length) : "closed";
    }

private:
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

HttpListener Echo(HttpLimits limits, BodyCost cost = {}) {
    const auto echo = [](const HttpRequest& request) {
        return request.ext.value_or("") + std::string(AsText(request.body));
    };
    return {"127.0.0.1", "0", echo, [](const std::exception& error) { ADD_FAILURE() << error.what(); }, limits, cost};
}

TEST(HttpListenerThreadTest, SlowClientsHoldNoWorker) {
    const HttpListener listener = Echo({.workers = 1});
    Client silent(listener, "");
    Client slow(listener, AsksToSend);
    ASSERT_THAT(slow.Receive(), HasSubstr("100 Continue"));
    EXPECT_THAT(Client(listener, "GET / HTTP/1.1\r\next: a, b\r\nExt: c\r\n\r\n").Receive(), EndsWith("\na, b"));
}

TEST(HttpListenerThreadTest, AStalledClientIsDropped) {
    const HttpListener listener = Echo({.timeout = 50ms});
    EXPECT_EQ(Client(listener, "POST / HT").Receive(), "closed");
    EXPECT_EQ(Client(listener, "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\na").Receive(), "closed");
}

TEST(HttpListenerThreadTest, PastTheBoundABodyWaitsUntilARequestIsDoneOrDropped) {
    const HttpListener listener = Echo({.requests = 1});
    Client first(listener, AsksToSend);
    ASSERT_THAT(first.Receive(), HasSubstr("100 Continue"));
    std::optional<Client> second(std::in_place, listener, AsksToSend);
    EXPECT_EQ(second->Receive(100ms), "silent");

    first.Send("ab");
    EXPECT_THAT(first.Receive(), EndsWith("\nab"));
    EXPECT_THAT(second->Receive(), HasSubstr("100 Continue"));
    first.Send(AsksToSend);
    second.reset();
    EXPECT_THAT(first.Receive(), HasSubstr("100 Continue"));
}

/// Each body says what it costs; a body may cost up to 100 times its length.
TEST(HttpListenerThreadTest, ABodyWaitsForMemorySmallOnesPassItAndOneThatCouldNeverFitIsRefused) {
    const BodyCost cost{.bound = [](uint64_t length) { return 100 * length; },
                        .of = [](ByteSpan body) { return body.empty() ? 0 : std::stoull(std::string(AsText(body))); }};
    const HttpListener listener = Echo({.memoryBytes = 100}, cost);
    Client first(listener, AsksToSend);  // Reserves all 100 until its body is read.
    ASSERT_THAT(first.Receive(), HasSubstr("100 Continue"));
    Client second(listener, AsksToSend);
    EXPECT_EQ(second.Receive(100ms), "silent");
    EXPECT_THAT(Client(listener, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n").Receive(), HasSubstr("200 Status OK"));

    first.Send("99");
    EXPECT_THAT(first.Receive(), EndsWith("\n99"));
    EXPECT_THAT(second.Receive(), HasSubstr("100 Continue"));
    second.Send("50");
    EXPECT_THAT(second.Receive(), EndsWith("\n50"));

    for (const std::string_view body : {"101", "999"}) {
        const std::string text = "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\n" + std::string(body);
        EXPECT_EQ(Client(listener, text).Receive(), "closed") << body;
    }
    EXPECT_EQ(Client(listener, "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 101\r\n\r\n").Receive(),
              "closed");
    EXPECT_THAT(Client(listener, "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\n100").Receive(), EndsWith("\n100"));
}

TEST(HttpListenerThreadTest, OnceAWaiterHasWaitedABodysTimeOnlySmallRequestsPassIt) {
    const auto slowly = [](const HttpRequest& request) {
        std::this_thread::sleep_for(AsText(request.body).starts_with("slow") ? 900ms : 0ms);
        return std::string("done");
    };
    // A request is small at an eighth of the budget: here 2 bytes.
    const HttpListener listener("127.0.0.1", "0", slowly, [](const std::exception&) {},
                                {.timeout = 300ms, .memoryBytes = 16});
    const auto post = [](std::string_view body) {
        return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    };
    Client first(listener, post("slow......"));
    std::this_thread::sleep_for(100ms);
    Client second(listener, "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 8\r\n\r\n");
    EXPECT_THAT(Client(listener, post("abc")).Receive(), EndsWith("\ndone"));  // It fits beside the first.

    std::this_thread::sleep_for(400ms);
    Client large(listener, post("abc"));
    EXPECT_EQ(large.Receive(100ms), "silent");
    EXPECT_THAT(Client(listener, post("ab")).Receive(), EndsWith("\ndone"));
    EXPECT_THAT(first.Receive(), EndsWith("\ndone"));
    EXPECT_THAT(second.Receive(), HasSubstr("100 Continue"));
    EXPECT_THAT(large.Receive(), EndsWith("\ndone"));
}

TEST(HttpListenerThreadTest, PastTheBoundANewClientWaitsToBeAccepted) {
    const HttpListener listener = Echo({.connections = 1});
    std::optional<Client> first(std::in_place, listener, "");
    Client second(listener, "GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(second.Receive(100ms), "silent");
    first.reset();
    EXPECT_THAT(second.Receive(), HasSubstr("200 Status OK"));
}

TEST(HttpListenerThreadTest, AllFieldsCountTowardTheHeaderLimit) {
    const HttpListener listener = Echo({.headerBytes = 1024});
    const auto withFields = [](int count) {
        std::string text = "GET / HTTP/1.1\r\n";
        while (count-- > 0) text += "a: " + std::string(95, 'x') + "\r\n";
        return text + "\r\n";
    };
    EXPECT_THAT(Client(listener, withFields(10)).Receive(), HasSubstr("200 Status OK"));
    EXPECT_EQ(Client(listener, withFields(11)).Receive(), "closed");
}

TEST(HttpListenerThreadTest, ChunksCountTowardTheBodyLimit) {
    const HttpListener listener = Echo({.bodyBytes = 4});
    const std::string start = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n";
    EXPECT_THAT(Client(listener, start + "2\r\ncd\r\n0\r\n\r\n").Receive(), EndsWith("\nabcd"));
    EXPECT_EQ(Client(listener, start + "3\r\ncde\r\n0\r\n\r\n").Receive(), "closed");
}

}  // namespace
}  // namespace zorva::battle
