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

std::string Post(std::string_view body) {
    return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string Declaring(size_t length, std::string_view sent = "") {
    return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", length, sent);
}

/// Each body says what it costs, as its first number, and a body whose text ends in "s" is answered slowly.
BodyCost CostSaid(uint64_t each = 0) {
    return {.each = each, .of = [](ByteSpan body) {
                return body.empty() ? 0
                                    : std::stoull(std::string(AsText(body.first(std::min<size_t>(body.size(), 9)))));
            }};
}
HttpListener::Handler Slowly(std::chrono::milliseconds pause) {
    return [pause](const HttpRequest& request) {
        std::this_thread::sleep_for(AsText(request.body).ends_with("s") ? pause : 0ms);
        return request.bodyError.value_or(std::string(AsText(request.body)));
    };
}

/// Reads of 1 KiB in a budget of 8 KiB, of which a body being read may hold 4. The first sender stalls; the others'
/// bodies hold what they have brought, and one that finds no room waits until another is done.
TEST(HttpListenerThreadTest, ABodyHoldsWhatHasArrivedAndReadingPausesWhileThereIsNoRoom) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(400ms), [](const std::exception&) {}, {.headerBytes = 1024, .memoryBytes = 8192},
        CostSaid());
    Client stalled(listener, Declaring(4000, "1"));  // Holds what 1 KiB may bring, and may take 3 KiB more.
    std::this_thread::sleep_for(50ms);
    Client first(listener, Post("4001" + std::string(3995, '.') + "s"));
    std::this_thread::sleep_for(100ms);
    Client second(listener, Post("4000" + std::string(3996, '.')));
    EXPECT_EQ(second.Receive(200ms), "silent");
    EXPECT_THAT(first.Receive(), HasSubstr("\n4001."));
    EXPECT_THAT(second.Receive(), HasSubstr("\n4000."));
    EXPECT_EQ(stalled.Receive(100ms), "silent");
}

/// Reading holds the length, and each body says what it costs.
TEST(HttpListenerThreadTest, ABodyThatCouldNeverFitIsRefused) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(0ms), [](const std::exception&) {}, {.memoryBytes = 100}, CostSaid());
    for (const std::string_view body : {"101", "999"}) EXPECT_EQ(Client(listener, Post(body)).Receive(), "closed");
    EXPECT_EQ(Client(listener, std::string(AsksToSend).replace(AsksToSend.find(": 2"), 3, ": 101")).Receive(),
              "closed");
    EXPECT_THAT(Client(listener, Post("100")).Receive(), EndsWith("\n100"));
}

/// The first holds 60 of 100 for a while, so the second, which takes 50, waits; the third takes 10, which would fit
/// beside the first but not beside both.
TEST(HttpListenerThreadTest, ARequestThatWaitsIsPassedOnlyByThoseThatLeaveItItsRoom) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(400ms), [](const std::exception&) {}, {.memoryBytes = 100}, CostSaid());
    Client first(listener, Post("60s"));
    std::this_thread::sleep_for(100ms);
    Client second(listener, Post("50"));
    std::this_thread::sleep_for(50ms);
    Client third(listener, Post("10"));
    EXPECT_EQ(third.Receive(100ms), "silent");
    EXPECT_THAT(first.Receive(), EndsWith("\n60s"));
    EXPECT_THAT(second.Receive(), EndsWith("\n50"));
    EXPECT_THAT(third.Receive(), EndsWith("\n10"));
}

/// Five bodies whose reading holds 10 each fill the room of bodies, 90 less the 35 that the first may still take; each
/// then says it takes 60. Waiting, each would hold the room that the others wait for until all reach their deadline.
TEST(HttpListenerThreadTest, BodiesThatTakeMoreThanReadingHeldDoNotWaitForEachOtherToTheirDeadline) {
    Reasons reasons;
    const BodyCost cost{.reading = [](uint64_t length) { return 5 * length; },
                        .each = 10,
                        .of = [](ByteSpan body) { return std::stoull(std::string(AsText(body))); }};
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {}, {.timeout = 3s, .memoryBytes = 100}, cost);
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 5; ++i) {
        clients.push_back(std::make_unique<Client>(listener, AsksToSend));
        ASSERT_THAT(clients.back()->Receive(), HasSubstr("100 Continue"));
    }
    const auto started = std::chrono::steady_clock::now();
    for (const auto& client : clients) client->Send("60");
    for (const auto& client : clients) client->Receive();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    const std::vector<std::string> taken = reasons.Taken();
    EXPECT_THAT(taken, ::testing::SizeIs(5));
    EXPECT_THAT(taken, ::testing::Each(::testing::AnyOf("60", HasSubstr("that the bodies of other requests leave"))));
    EXPECT_THAT(taken, ::testing::Contains("60"));
}

/// Of a budget of 100, each request takes 10 beside its body, and a body being read holds at most 45, though an honest
/// one of 12 bytes takes 60 once read. Two such bodies read at once would each hold 45 and wait for 15 more, each
/// keeping the other's room until both reach their deadline; so the first keeps its room and the second waits.
TEST(HttpListenerThreadTest, TheBodyReadLongestCanAlwaysGoOnOnceRead) {
    const BodyCost cost{.reading = [](uint64_t length) { return 5 * length; },
                        .each = 10,
                        .of = [](ByteSpan body) { return std::stoull(std::string(AsText(body))); }};
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(0ms), [](const std::exception&) {}, {.timeout = 3s, .memoryBytes = 100}, cost);
    const std::string asks = std::string(AsksToSend).replace(AsksToSend.find(": 2"), 3, ": 12");
    Client first(listener, asks);
    ASSERT_THAT(first.Receive(), HasSubstr("100 Continue"));
    Client second(listener, asks);
    std::this_thread::sleep_for(50ms);
    first.Send("70..........");
    ASSERT_THAT(second.Receive(), HasSubstr("100 Continue"));
    second.Send("70..........");
    EXPECT_THAT(first.Receive(), EndsWith("\n70.........."));
    EXPECT_THAT(second.Receive(), EndsWith("\n70.........."));
}

/// The first request takes the whole budget for longer than the others' deadline.
TEST(HttpListenerThreadTest, ARequestNotHandedOnByItsDeadlineIsClosedWhetherItWaitedForRoomOrForBytes) {
    Reasons reasons([](std::string_view body) { return body.ends_with("s") ? 600ms : 0ms; });
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {}, {.timeout = 300ms, .memoryBytes = 100},
        CostSaid());
    const auto started = std::chrono::steady_clock::now();
    Client slow(listener, Post("100s"));  // Handed on at once, and so past any deadline.
    std::this_thread::sleep_for(50ms);
    Client forRoom(listener, AsksToSend);
    EXPECT_EQ(forRoom.Receive(), "closed");
    EXPECT_THAT(slow.Receive(), EndsWith("\ndone"));
    Client forBytes(listener, AsksToSend);
    ASSERT_THAT(forBytes.Receive(), HasSubstr("100 Continue"));
    forBytes.Send("1");
    EXPECT_EQ(forBytes.Receive(), "closed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_THAT(Client(listener, Post("12")).Receive(), EndsWith("\ndone"));  // The handler has had the others.
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre(HasSubstr("found no room within 0.3 s of its header"), "100s",
                                                HasSubstr("did not arrive within 0.3 s of its header"), "12"));
}

/// Past a grace of 200 ms, a request must send 1,000 bytes a second. The first body takes 900 of the 1,000 for a while,
/// and waiting for room meanwhile does not count.
TEST(HttpListenerThreadTest, ARequestThatSendsSlowerThanTheMinimumRateIsClosedAfterTheGrace) {
    Reasons reasons([](std::string_view body) { return body == "900s" ? 600ms : 0ms; });
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {},
        {.timeout = 1s, .grace = 200ms, .minimumRate = 1000, .memoryBytes = 1000}, CostSaid());
    Client header(listener, "POST / HT");
    Client body(listener, Declaring(50, "1"));
    Client full(listener, Post("900s"));
    std::this_thread::sleep_for(50ms);
    const std::string waited = "1" + std::string(148, '.') + "s";
    Client waiting(listener, Declaring(waited.size()));
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        std::this_thread::sleep_for(100ms);
        header.Send("T");
        body.Send(".");
    }
    EXPECT_EQ(header.Receive(), "closed");
    EXPECT_EQ(body.Receive(), "closed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 600ms);
    EXPECT_THAT(full.Receive(), EndsWith("\ndone"));
    std::this_thread::sleep_for(100ms);
    waiting.Send(waited);
    EXPECT_THAT(waiting.Receive(), EndsWith("\ndone"));
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre("Its body came slower than 1000 bytes a second", "900s", waited));
}

TEST(HttpListenerThreadTest, WhenEverySlotIsTakenANewClientTakesThatOfTheOneThatSentLeast) {
    const HttpListener listener("127.0.0.1", "0", Slowly(300ms), [](const std::exception&) {}, {.connections = 3});
    Client idle(listener, "");
    Client trickling(listener, "POST / HTTP/1.1\r\n");
    Client busy(listener, Post("s"));  // A request in hand keeps its slot.
    std::this_thread::sleep_for(200ms);
    constexpr std::string_view get = "GET / HTTP/1.1\r\n\r\n";
    Client first(listener, get);
    EXPECT_THAT(first.Receive(), HasSubstr("200 Status OK"));
    EXPECT_EQ(idle.Receive(), "closed");
    Client second(listener, get);  // The first is fresh.
    EXPECT_THAT(second.Receive(), HasSubstr("200 Status OK"));
    EXPECT_EQ(trickling.Receive(), "closed");
    EXPECT_THAT(busy.Receive(), EndsWith("\ns"));
}

/// By their bytes, and by their number, which bounds what their parsed form takes; a chunked body's trailer joins them.
TEST(HttpListenerThreadTest, AllFieldsCountTowardTheHeaderLimits) {
    const auto fields = [](int count, size_t size) {
        std::string text;
        while (count-- > 0) text += "a:" + std::string(size, 'x') + "\r\n";
        return text;
    };
    const HttpListener listener = Echo({.headerBytes = 1024, .headerFields = 20});
    // Fields of the header, their size, fields of the trailer, and whether the request is served.
    for (const auto& [count, size, trailer, isServed] :
         {std::tuple(10, 96, -1, true), std::tuple(11, 96, -1, false), std::tuple(20, 0, -1, true),
          std::tuple(21, 0, -1, false), std::tuple(9, 0, 10, true), std::tuple(9, 0, 11, false)}) {
        const std::string text = trailer < 0
                                     ? "GET / HTTP/1.1\r\n" + fields(count, size) + "\r\n"
                                     : "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + fields(count, size) +
                                           "\r\n2\r\nab\r\n0\r\n" + fields(trailer, 0) + "\r\n";
        const std::string reply = Client(listener, text).Receive();
        EXPECT_EQ(reply.starts_with("HTTP/1.1 200"), isServed)
            << count << " of " << size << ", " << trailer << ": " << reply;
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
