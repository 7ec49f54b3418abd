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
    const HttpListener listener = Echo({.firstBytes = 0ms, .workers = 1});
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
BodyCost CostSaid() {
    return {.of = [](ByteSpan body) {
        return body.empty() ? 0 : std::stoull(std::string(AsText(body.first(std::min<size_t>(body.size(), 9)))));
    }};
}
HttpListener::Handler Slowly(std::chrono::milliseconds pause) {
    return [pause](const HttpRequest& request) {
        std::this_thread::sleep_for(AsText(request.body).ends_with("s") ? pause : 0ms);
        return request.bodyError.value_or(std::string(AsText(request.body)));
    };
}

/// A body holds no room while it is read, however much of it has come: beyond what one read brings it goes to a file,
/// from which it comes back whole. So a sender that stalls keeps no body that fits from going on.
TEST(HttpListenerThreadTest, ABodyBeingReadHoldsNoRoomAndComesBackWhole) {
    Reasons reasons;
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {}, {.memoryBytes = 100}, CostSaid());
    std::string large = "99";
    for (int i = 0; large.size() < 300'000; ++i) large += fmt::format(",{}", i);
    Client stalled(listener, Declaring(large.size(), std::string_view(large).substr(0, 200'000)));
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(Client(listener, Post("100")).Receive(), EndsWith("\ndone"));
    stalled.Send(std::string_view(large).substr(200'000));
    EXPECT_THAT(stalled.Receive(), EndsWith("\ndone"));
    EXPECT_THAT(reasons.Taken(), ::testing::ElementsAre("100", large));
}

/// Each body says what it costs.
TEST(HttpListenerThreadTest, ABodyThatCouldNeverFitIsRefused) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(0ms), [](const std::exception&) {}, {.memoryBytes = 100}, CostSaid());
    for (const std::string_view body : {"101", "999"}) EXPECT_EQ(Client(listener, Post(body)).Receive(), "closed");
    EXPECT_THAT(Client(listener, Post("100")).Receive(), EndsWith("\n100"));
}

/// The first holds 60 of 100 for a while, so the second, which takes 50, waits; the third takes 10 and passes it. Once
/// the second has waited out its patience, the fourth, which would fit too, waits behind it.
TEST(HttpListenerThreadTest, ABodyThatFitsPassesThoseThatWaitUntilTheyHaveWaitedTheirPatience) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(600ms), [](const std::exception&) {}, {.memoryBytes = 100, .patience = 200ms},
        CostSaid());
    Client first(listener, Post("60s"));
    std::this_thread::sleep_for(50ms);
    Client second(listener, Post("50"));
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(Client(listener, Post("10")).Receive(300ms), EndsWith("\n10"));
    std::this_thread::sleep_for(200ms);
    Client fourth(listener, Post("10"));
    EXPECT_EQ(fourth.Receive(100ms), "silent");
    EXPECT_THAT(first.Receive(), EndsWith("\n60s"));
    EXPECT_THAT(second.Receive(), EndsWith("\n50"));
    EXPECT_THAT(fourth.Receive(), EndsWith("\n10"));
}

/// Bodies that each take 60 of 100 and all arrive at once wait only for the replay in hand, one after another.
TEST(HttpListenerThreadTest, BodiesThatWaitForRoomDoNotWaitForEachOther) {
    const HttpListener listener(
        "127.0.0.1", "0", Slowly(100ms), [](const std::exception&) {}, {.timeout = 3s, .memoryBytes = 100}, CostSaid());
    std::vector<std::unique_ptr<Client>> clients;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) clients.push_back(std::make_unique<Client>(listener, Post("60s")));
    for (const auto& client : clients) EXPECT_THAT(client->Receive(), EndsWith("\n60s"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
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
    Client forRoom(listener, Post("1"));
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

/// A request that pauses for less than the idle time goes on; one that sends nothing for it is closed, in its header
/// or in its body.
TEST(HttpListenerThreadTest, APauseIsNoStallButARequestThatSendsNothingForTheIdleTimeIsClosed) {
    Reasons reasons;
    const HttpListener listener("127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {},
                                {.timeout = 3s, .idle = 600ms, .workers = 1});
    Client header(listener, "POST / HT");
    Client body(listener, Declaring(3, "1"));
    Client paused(listener, Declaring(3, "1"));
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 2; ++i) {
        std::this_thread::sleep_for(300ms);
        paused.Send(".");
    }
    EXPECT_THAT(paused.Receive(), EndsWith("\ndone"));
    EXPECT_EQ(header.Receive(), "closed");
    EXPECT_EQ(body.Receive(), "closed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_THAT(Client(listener, "GET / HTTP/1.1\r\n\r\n").Receive(), EndsWith("\ndone"));  // After the others.
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre("1..", "Its body stopped: nothing came for 0.6 s", ""));
}

/// When the slots are taken, a sender that keeps the minimum rate keeps its slot, and one that has stalled gives its
/// own up, however much it sent before.
TEST(HttpListenerThreadTest, AStalledSenderGivesItsSlotUpAndASteadyOneKeepsIt) {
    Reasons reasons;
    const HttpListener listener("127.0.0.1", "0", reasons.Handler(), [](const std::exception&) {},
                                {.window = 1s, .minimumRate = 1000, .connections = 2});
    Client stalled(listener, Declaring(100'000, std::string(50'000, '.')));
    const std::string steadyBody(20 * 100, '.');
    Client steady(listener, Declaring(steadyBody.size()));
    std::optional<Client> newcomer;
    for (int i = 0; i < 20; ++i) {  // 2,000 bytes a second.
        std::this_thread::sleep_for(50ms);
        steady.Send(std::string_view(steadyBody).substr(100 * i, 100));
        if (i == 11) newcomer.emplace(listener, "GET / HTTP/1.1\r\n\r\n");
    }
    EXPECT_EQ(stalled.Receive(), "closed");
    EXPECT_THAT(newcomer->Receive(), HasSubstr("200 Status OK"));
    EXPECT_THAT(steady.Receive(), EndsWith("\ndone"));
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre(HasSubstr("gave its connection up to a new client"), "", steadyBody));
}

TEST(HttpListenerThreadTest, WhenEverySlotIsTakenANewClientTakesThatOfTheOneThatSentLeast) {
    const HttpListener listener("127.0.0.1", "0", Slowly(300ms), [](const std::exception&) {},
                                {.firstBytes = 0ms, .connections = 3});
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

/// A request whose body has come slowly and waits for room is weighed by what it sent as any other, and gives its slot
/// up to a new client; one that a worker holds keeps it.
TEST(HttpListenerThreadTest, ARequestThatWaitsForRoomMayGiveItsSlotUp) {
    Reasons reasons([](std::string_view body) { return body.ends_with("s") ? 1s : 0ms; });
    const HttpListener listener(
        "127.0.0.1", "0", reasons.Handler(), [](const std::exception& error) { ADD_FAILURE() << error.what(); },
        {.memoryBytes = 100, .connections = 2}, CostSaid());
    Client replayed(listener, Post("60s"));
    Client waiting(listener, Declaring(2));
    std::this_thread::sleep_for(300ms);  // Past the time for which a new connection keeps its slot, whatever it sent.
    waiting.Send("50");
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(Client(listener, "GET / HTTP/1.1\r\n\r\n").Receive(), EndsWith("\ndone"));
    EXPECT_EQ(waiting.Receive(), "closed");
    EXPECT_THAT(replayed.Receive(), EndsWith("\ndone"));
    EXPECT_THAT(reasons.Taken(),
                ::testing::UnorderedElementsAre(HasSubstr("gave its connection up to a new client"), "", "60s"));
}

/// A sender that keeps the minimum rate still gives its slot up when, at its pace, its body cannot arrive by its
/// deadline.
TEST(HttpListenerThreadTest, ASenderTooSlowForItsDeadlineGivesItsSlotUp) {
    const HttpListener listener = Echo({.timeout = 2s, .window = 1s, .minimumRate = 100, .connections = 1});
    Client hopeless(listener, Declaring(1'000'000));
    for (int i = 0; i < 4; ++i) {  // 2,000 bytes a second.
        std::this_thread::sleep_for(50ms);
        hopeless.Send(std::string(100, '.'));
    }
    const auto knocked = std::chrono::steady_clock::now();
    Client newcomer(listener, "GET / HTTP/1.1\r\n\r\n");
    EXPECT_THAT(newcomer.Receive(), HasSubstr("200 Status OK"));
    EXPECT_LT(std::chrono::steady_clock::now() - knocked, 1s);  // Well before the deadline.
    EXPECT_EQ(hopeless.Receive(), "closed");
}

/// A sender whose steady pace brings its body in 2.8 s of its 3 keeps its slot while a newcomer waits for one: its pace
/// counts over the time that the window has seen of it, which just after a step of the window begins is a fifth short
/// of the whole window.
TEST(HttpListenerThreadTest, ASenderThatKeepsThePaceItsBodyNeedsKeepsItsSlot) {
    const HttpListener listener = Echo({.timeout = 3s, .window = 1s, .minimumRate = 100, .connections = 1});
    const std::string body(5'600, '.');
    Client steady(listener, Declaring(body.size()));
    const auto started = std::chrono::steady_clock::now();
    std::optional<Client> newcomer;
    for (size_t i = 0; i * 20 < body.size(); ++i) {  // 2,000 bytes a second.
        // A signed count: an unsigned one makes the time unsigned, which wraps to a sleep without end once it is past.
        std::this_thread::sleep_until(started + static_cast<int>(i) * 10ms);
        steady.Send(std::string_view(body).substr(i * 20, 20));
        if (i == 95) newcomer.emplace(listener, "GET / HTTP/1.1\r\n\r\n");  // As the window fills.
    }
    EXPECT_THAT(steady.Receive(), HasSubstr("200 Status OK\r\nContent-Type: text/hmtl\r\nContent-Length: 5600"));
    EXPECT_THAT(newcomer->Receive(), HasSubstr("200 Status OK"));
}

/// A client whose first bytes come late takes no slot until they come, so it cannot seem to have sent least; one that
/// never sends is taken in after the wait, and may then give its slot up.
TEST(HttpListenerThreadTest, AConnectionIsTakenInOnceItsFirstBytesHaveCome) {
    const HttpListener listener = Echo({.firstBytes = 1s, .connections = 1});
    constexpr std::string_view get = "GET / HTTP/1.1\r\n\r\n";
    Client silent(listener, "");
    {
        Client late(listener, "");
        std::this_thread::sleep_for(300ms);  // Past the time for which a new connection keeps its slot.
        EXPECT_THAT(Client(listener, get).Receive(), HasSubstr("200 Status OK"));
        late.Send(get);
        EXPECT_THAT(late.Receive(), HasSubstr("200 Status OK"));
    }
    std::this_thread::sleep_for(1500ms);  // Past the wait, after which the silent one is taken in.
    EXPECT_THAT(Client(listener, get).Receive(), HasSubstr("200 Status OK"));
    EXPECT_EQ(silent.Receive(), "closed");  // It had taken the slot, and gave it up to the newcomer.
}

/// A connection between two requests counts what it sent before, so an idle one gives its slot up first; and one that
/// has been answered may give its slot up again.
TEST(HttpListenerThreadTest, AConnectionBetweenRequestsCountsWhatItSentBefore) {
    const HttpListener listener = Echo({.firstBytes = 0ms, .connections = 2});
    constexpr std::string_view get = "GET / HTTP/1.1\r\n\r\n";
    Client kept(listener, get);
    ASSERT_THAT(kept.Receive(), HasSubstr("200 Status OK"));
    Client idle(listener, "");
    std::this_thread::sleep_for(300ms);
    Client newcomer(listener, get);
    EXPECT_THAT(newcomer.Receive(), HasSubstr("200 Status OK"));
    EXPECT_EQ(idle.Receive(), "closed");
    kept.Send(get);
    EXPECT_THAT(kept.Receive(), HasSubstr("200 Status OK"));
    std::this_thread::sleep_for(300ms);  // Both are between requests, and have sent little: one gives its slot up.
    EXPECT_THAT(Client(listener, get).Receive(2s), HasSubstr("200 Status OK"));
}

/// A client that asks and asks and takes no reply: once its replies fill the connection, it has stalled, and its slot
/// goes to a new client.
TEST(HttpListenerThreadTest, AClientThatTakesNoReplyGivesItsSlotUp) {
    const auto large = [](const HttpRequest&) { return std::optional<std::string>(std::string(64 * 1024, '.')); };
    const HttpListener listener("127.0.0.1", "0", large,
                                [](const std::exception& error) { ADD_FAILURE() << error.what(); },
                                {.timeout = 60s, .window = 1s, .connections = 1});
    std::string asks;
    for (int i = 0; i < 200; ++i)
        asks += "GET / HTTP/1.1\r\n\r\n";  // Replies of 12.5 MiB: more than a connection holds.
    const Client reader(listener, asks);
    EXPECT_THAT(Client(listener, "GET / HTTP/1.1\r\n\r\n").Receive(10s), HasSubstr("200 Status OK"));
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
