#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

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

/// A handler that answers "done" and keeps what each request brought it, its body or why it has none, after a pause
/// that its body chooses. It must outlive the listener that calls it.
class Reasons {
public:
    explicit Reasons(std::function<std::chrono::milliseconds(std::string_view body)> pause = {})
        : pause(std::move(pause)) {}

    HttpListener::Handler Handler() {
        return [this](const HttpRequest& request) {
            if (pause) std::this_thread::sleep_for(pause(AsText(request.body)));
            const std::scoped_lock lock(guard);
            taken.push_back(request.bodyError.value_or(std::string(AsText(request.body))));
            return std::optional<std::string>("done");
        };
    }
    std::vector<std::string> Taken() const {
        const std::scoped_lock lock(guard);
        return taken;
    }

private:
    const std::function<std::chrono::milliseconds(std::string_view body)> pause;
    mutable std::mutex guard;
    std::vector<std::string> taken;
};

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

std::string Post(std::string_view body) {
    return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

/// Each body says what it costs, and reading one holds 40 times its length.
TEST(HttpListenerThreadTest, ABodyWaitsForMemorySmallOnesPassItAndOneThatCouldNeverFitIsRefused) {
    const BodyCost cost{.reading = [](uint64_t length) { return 40 * length; },
                        .of = [](ByteSpan body) { return body.empty() ? 0 : std::stoull(std::string(AsText(body))); }};
    const HttpListener listener = Echo({.memoryBytes = 100}, cost);
    Client first(listener, AsksToSend);  // Holds the share of large bodies, 75, until its body is read.
    ASSERT_THAT(first.Receive(), HasSubstr("100 Continue"));
    Client second(listener, AsksToSend);
    EXPECT_EQ(second.Receive(100ms), "silent");
    EXPECT_THAT(Client(listener, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n").Receive(), HasSubstr("200 Status OK"));

    first.Send("99");
    EXPECT_THAT(first.Receive(), EndsWith("\n99"));
    EXPECT_THAT(second.Receive(), HasSubstr("100 Continue"));
    second.Send("50");
    EXPECT_THAT(second.Receive(), EndsWith("\n50"));

    for (const std::string_view body : {"101", "999"}) EXPECT_EQ(Client(listener, Post(body)).Receive(), "closed");
    EXPECT_EQ(Client(listener, "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 101\r\n\r\n").Receive(),
              "closed");
    EXPECT_THAT(Client(listener, Post("100")).Receive(), EndsWith("\n100"));
}

/// Reading holds the length; a body ending in "s" is answered slowly.
TEST(HttpListenerThreadTest, ABodyThatTakesMoreThanReadingHeldWaitsForTheRestAndSmallerOnesPassIt) {
    const auto slowly = [](const HttpRequest& request) {
        std::this_thread::sleep_for(AsText(request.body).ends_with("s") ? 500ms : 0ms);
        return std::string(AsText(request.body));
    };
    const BodyCost cost{.each = 10, .of = [](ByteSpan body) { return std::stoull(std::string(AsText(body))); }};
    const HttpListener listener(
        "127.0.0.1", "0", slowly, [](const std::exception&) {}, {.memoryBytes = 100}, cost);
    Client first(listener, Post("80s"));
    std::this_thread::sleep_for(100ms);
    Client second(listener, Post("30"));
    EXPECT_EQ(second.Receive(100ms), "silent");
    EXPECT_THAT(Client(listener, Post("5")).Receive(), EndsWith("\n5"));
    EXPECT_THAT(first.Receive(), EndsWith("\n80s"));
    EXPECT_THAT(second.Receive(), EndsWith("\n30"));
}

/// Nine bodies whose reading holds 10 each fill the room of bodies, 90; each then says it takes 60. Waiting, each would
/// hold the room that the others wait for until all reach their deadline.
TEST(HttpListenerThreadTest, BodiesThatTakeMoreThanReadingHeldDoNotWaitForEachOtherToTheirDeadline) {
    Reasons reasons;
    const BodyCost cost{.reading = [](uint64_t length) { return 5 * length; },
                        .each = 10,
                        .of = [](ByteSpan body) { return std::stoull(std::string(AsText(body))); }};
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {}, {.timeout = 3s, .memoryBytes = 100}, cost);
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 9; ++i) {
        clients.push_back(std::make_unique<Client>(listener, AsksToSend));
        ASSERT_THAT(clients.back()->Receive(), HasSubstr("100 Continue"));
    }
    const auto started = std::chrono::steady_clock::now();
    for (const auto& client : clients) client->Send("60");
    for (const auto& client : clients) client->Receive();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    const std::vector<std::string> taken = reasons.Taken();
    EXPECT_THAT(taken, ::testing::SizeIs(9));
    EXPECT_THAT(taken, ::testing::Each(::testing::AnyOf("60", HasSubstr("that the bodies of other requests leave"))));
    EXPECT_THAT(taken, ::testing::Contains("60"));
}

TEST(HttpListenerThreadTest, ARequestNotHandedOnByItsDeadlineIsClosedWhetherItWaitedForRoomOrForBytes) {
    Reasons reasons([](std::string_view body) { return body == "slow" ? 600ms : 0ms; });
    const HttpListener listener("127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {},
                                {.timeout = 300ms, .requests = 1});
    const auto started = std::chrono::steady_clock::now();
    Client slow(listener, Post("slow"));  // Handed on at once, and so past any deadline.
    std::this_thread::sleep_for(50ms);
    Client forRoom(listener, AsksToSend);
    EXPECT_EQ(forRoom.Receive(), "closed");
    EXPECT_THAT(slow.Receive(), EndsWith("\ndone"));
    Client forBytes(listener, AsksToSend);
    ASSERT_THAT(forBytes.Receive(), HasSubstr("100 Continue"));
    forBytes.Send("a");
    EXPECT_EQ(forBytes.Receive(), "closed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_THAT(Client(listener, Post("ab")).Receive(), EndsWith("\ndone"));  // The handler has had the others.
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre(HasSubstr("found no room within 0.3 s of its header"), "slow",
                                                HasSubstr("did not arrive within 0.3 s of its header"), "ab"));
}

TEST(HttpListenerThreadTest, OnceAWaiterHasWaitedHalfItsTimeOnlySmallRequestsPassIt) {
    const auto slowly = [](const HttpRequest& request) {
        std::this_thread::sleep_for(AsText(request.body).starts_with("slow") ? 1500ms : 0ms);
        return std::string("done");
    };
    // A request is small at an eighth of the budget: here 2 bytes.
    const HttpListener listener("127.0.0.1", "0", slowly, [](const std::exception&) {},
                                {.timeout = 2s, .memoryBytes = 16});
    Client first(listener, Post("slow......"));
    std::this_thread::sleep_for(100ms);
    Client second(listener, "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 8\r\n\r\n");
    EXPECT_THAT(Client(listener, Post("abc")).Receive(), EndsWith("\ndone"));  // It fits beside the first.

    std::this_thread::sleep_for(1100ms);
    Client large(listener, Post("abc"));
    EXPECT_EQ(large.Receive(100ms), "silent");
    EXPECT_THAT(Client(listener, Post("ab")).Receive(), EndsWith("\ndone"));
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

/// By their bytes, and by their number, which bounds what their parsed form takes.
TEST(HttpListenerThreadTest, AllFieldsCountTowardTheHeaderLimits) {
    const auto withFields = [](int count, size_t size) {
        std::string text = "GET / HTTP/1.1\r\n";
        while (count-- > 0) text += "a:" + std::string(size, 'x') + "\r\n";
        return text + "\r\n";
    };
    const HttpListener listener = Echo({.headerBytes = 1024, .headerFields = 20});
    for (const auto& [count, size, isServed] :
         {std::tuple(10, 96, true), std::tuple(11, 96, false), std::tuple(20, 0, true), std::tuple(21, 0, false)}) {
        const std::string reply = Client(listener, withFields(count, size)).Receive();
        EXPECT_EQ(reply.starts_with("HTTP/1.1 200"), isServed) << count << " of " << size << ": " << reply;
    }
}

TEST(HttpListenerThreadTest, ChunksCountTowardTheBodyLimit) {
    const HttpListener listener = Echo({.bodyBytes = 4});
    const std::string start = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n";
    EXPECT_THAT(Client(listener, start + "2\r\ncd\r\n0\r\n\r\n").Receive(), EndsWith("\nabcd"));
    EXPECT_EQ(Client(listener, start + "3\r\ncde\r\n0\r\n\r\n").Receive(), "closed");
}

}  // namespace
}  // namespace zorva::battle
