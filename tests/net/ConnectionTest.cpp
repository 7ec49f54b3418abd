#include <gmock/gmock.h>

#include <ctime>
#include <random>

#include "core/codecs/HashAlgorithms.h"
#include "core/codecs/Zlib.h"
#include "core/files/File.h"
#include "core/log/LogManager.h"
#include "net/NetSettings.h"
#include "net/NetTypes.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketConnection.h"
#include "scripting/lua/MainThreadShare.h"
#include "tests/net/support/Bomb.h"
#include "tests/net/support/ResponseBytes.h"
#include "tests/net/support/TestServer.h"
#include "tests/scripting/support/ScriptTest.h"
#include "tests/support/Memory.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva::net {
namespace {

using ::testing::AllOf;
using testing::BigEndian;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ResponseBytes;
using testing::TestServer;

class ConnectionThreadTest : public testing::ScriptTest {
protected:
    ConnectionThreadTest() { RegisterNetTypes(); }

    void SetUp() override {
        ScriptTest::SetUp();
        SetUpScripts();
    }

    void SetUpScripts() {
        RunLua(R"(
            socket = GameFrameWork.Borvik.SocketConnection.instance
            send = GameFrameWork.LuaManager.SimpleInstrSend
            socket.socketEventHandler = function(event) note(event.type, event.errorCodeId) end
            socket.protocolEventHandler = function(event) note(event.state, event.errorDesc, event.response.instruction) end
            Data.WaitingPanelManager = {Open = function() end, Close = function() end, CloseAll = function() end}
            function onAnswer(answer) note(type(answer.serverData) == "table" and #answer.serverData or answer.serverData) end
            GameLuaCommand(5):LuaRegisterHandler(3, function(answer) onAnswer(answer) end, "Scout")
            collectgarbage()
        )");
    }

    void TearDown() override {
        EndGame();
        NetSettings::maxQueuedBytes = NetSettings::DefaultMaxQueuedBytes;  // Once no thread reads it.
        MainThreadShare::share = hostShare;
        NetSettings::leastHandOutTime = leastHandOutTime;
        ScriptTest::TearDown();
    }

    void EndGame() {
        connection.Shutdown();
        AppFrame::instance().InitGame();
        GameCommandBase::Destroy();
    }

    /// Dispatches until the scripts have made that many notes.
    std::vector<std::string> Await(size_t count) {
        std::vector<std::string> all;
        StepUntil([&] {
            connection.DispatchResponse();
            std::ranges::move(TakeNotes(), std::back_inserter(all));
            return all.size() >= count;
        });
        return all;
    }

    void Connect(const std::string& host = "127.0.0.1") {
        server.Listen();
        connection.Connect(host, server.Port());
        server.Accept();
        ASSERT_THAT(Await(1), ElementsAre("CONNECT 0"));
    }

    /// A new connection counts from 1 and has nothing left over from the last.
    void ExpectFreshConnection(const std::string& host = "127.0.0.1") {
        Connect(host);
        RunLua("send(5, 3)");
        EXPECT_EQ(server.Read(29).substr(12, 4), BigEndian(1));
        server.Answer({"fresh"});
        EXPECT_THAT(Await(1), ElementsAre("fresh"));
    }

    SocketConnection& connection = SocketConnection::instance();
    TestServer server;
    const double hostShare = MainThreadShare::share;
    const std::chrono::microseconds leastHandOutTime = NetSettings::leastHandOutTime;
};

TEST_F(ConnectionThreadTest, ARequestGoesOutAsOneFrameAndItsAnswerComesBackInsideTheWaitPanel) {
    Connect();
    RunLua(R"(
        local panels = Data.WaitingPanelManager
        function panels:Open(_, key, _, isLoading) note("Open", key, isLoading) end
        function panels:Close(key, isLoading) note("Close", key, isLoading) end
        function onAnswer(answer)
            note(answer.serverData.gold, answer.clientData.why, answer.requestServerTime, answer.serverDoTime, answer.byteLength)
        end
        send(5, 3, {city = "中"}, {why = "test"}, true, 0)
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("Open CommandWait_5_3 true"));
    const std::string body = BigEndian(1) + BigEndian(5) + BigEndian(3) + '\0' + BigEndian(14) + R"({"city":"中"})";
    EXPECT_EQ(server.Read(43),
              "\x91\x20\x13\x14" + BigEndian(35) + BigEndian(HashAlgorithms::fnvHash(AsBytes(body))) + body);

    server.Answer({.payload = R"({"gold":1.5})", .sn = 1});
    EXPECT_THAT(Await(2), ElementsAre("Close CommandWait_5_3 true", "1.5 test 1.5 2.5 12"));
}

TEST_F(ConnectionThreadTest, OneStreamGivesTheSameCallsInAnyWrites) {
    std::string longList = "[0";
    for (int count = 1; count < 100'000; ++count) longList += ",0";
    const std::string stream =
        "xy" + std::string(ResponseBytes{"[1]"}) +
        std::string(
            ResponseBytes{.payload = std::string(AsText(Zlib::Deflate(AsBytes("[1,2]")))), .isCompressed = true}) +
        std::string(ResponseBytes{longList + "]"}) + std::string(ResponseBytes{"4.5"}) +
        std::string(ResponseBytes{.payload = "unheard", .dest = 6}) + std::string(ResponseBytes{});
    Connect();
    for (const size_t piece : {4096, 997}) {
        const std::jthread writer([&] { server.Write(stream, piece); });
        EXPECT_THAT(Await(5), ElementsAre("1", "2", "100000", "4.5", "nil")) << piece;
    }
}

TEST_F(ConnectionThreadTest, ABurstIsSpreadOverFramesAndNothingIsLost) {
    Connect();
    RunLua("function Data.WaitingPanelManager:CloseAll() note('CloseAll') end");
    AppFrame::instance().RegisterReceiver(5, 4, [] { throw Error("a native handler fails"); });
    for (int index = 0; index < 45; ++index) {
        server.Answer({.payload = std::to_string(index),
                       .cmd = index == 34 ? 4 : 3,
                       .state = static_cast<char>(index == 2 ? 3 : 0)});
    }
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 45; }));

    const auto dispatch = [&] {
        connection.DispatchResponse();
        return TakeNotes();
    };
    const std::vector<std::string> first = dispatch();
    EXPECT_EQ(first.size(), 29u);
    EXPECT_EQ(first.back(), "29");
    EXPECT_THAT(dispatch(), ElementsAre("30", "31", "32", "33"));
    EXPECT_TRUE(WasLogged("【Socket 派发消息错误】:5_4,解析出现问题 请检查a native handler fails"));
    EXPECT_THAT(dispatch(),
                ElementsAre("35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "CloseAll", "3 没有权限 nil"));
}

TEST_F(ConnectionThreadTest, ScriptsCanHaveBytesParsed) {
    EXPECT_THAT(ErrorOf("socket:ParseResponse('no frame at all', 15)"), HasSubstr("读取不到数据头"));
    SetGlobal("frame", std::string(ResponseBytes{.payload = "[1,2,3]", .dest = 5, .cmd = 3}));
    RunLua(R"(
        note(socket:ParseResponse(frame, #frame))
        local stream = GameFrameWork.Borvik.SocketStream()
        note(socket:OnResponse(stream))
        stream:InitStream(4096)
        stream:WriteString(frame)
        note(socket:OnResponse(stream))
    )");
    EXPECT_THAT(Await(5), ElementsAre("5 3", "false", "false", "3", "3"));
    TakeErrors();
}

TEST_F(ConnectionThreadTest, AResponseThatAScriptHoldsIsNotReused) {
    Connect();
    RunLua("socket.protocolEventHandler = function(event) kept = event.response; note(kept.sn) end");
    server.Answer({.sn = 7, .state = 9});
    Await(1);
    server.Answer({.payload = "next", .sn = 8});
    Await(1);
    RunLua("assert(kept.sn == 7 and kept.instruction == nil)");
}

TEST_F(ConnectionThreadTest, EveryThirdRefusalIsReportedApartAndAnUnknownNameFallsBack) {
    const std::string refused = std::to_string(ECONNREFUSED);
    for (const std::string expected : {"CONNECT_FAIL ", "CONNECT_FAIL ", "RE_CONECT_FAIL ", "CONNECT_FAIL "}) {
        connection.Connect("127.0.0.1", server.Port());
        EXPECT_THAT(Await(1), ElementsAre(expected + refused));
    }
    connection.Connect("", server.Port());
    EXPECT_THAT(Await(1), ElementsAre("CONNECT_FAIL -1009"));
    connection.serverRealIP = "127.0.0.1";
    ExpectFreshConnection("");
    connection.serverRealIP = "";
}

// Client data may be any value; a table of functions, as `Commands:Scout(f)` for `Commands.Scout(f)` hands over, is
// sent as well, and named.
TEST_F(ConnectionThreadTest, ClientDataThatIsAModulesTableIsNamed) {
    RunLua(R"(
        local Commands = {}
        function Commands.Scout(onAnswer) send(5, 3, {}, onAnswer, false) end
        Commands.Scout(function() end)
        Commands.Scout()
        Commands.Scout(7)
        Commands.Scout({1, {name = "data"}})
        Commands:Scout(function() end)
    )");
    engine::Console::DeliverPending();
    const auto named = [](const std::string& line) { return line.find("clientData") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(logged, named), 1);
    EXPECT_TRUE(
        WasLogged("the request 5_3 was sent with a table of functions as its clientData, which comes back "
                  "with the answer in place of a function (was a function called with ':' for '.'?)"));
}

TEST_F(ConnectionThreadTest, EachAttemptHasAFreshSocketOfItsAddresssFamily) {
    RunLua(R"(
        function Data.WaitingPanelManager:Open(_, key) note("Open", key) end
        assert(GameFrameWork.AppFrame.instance:SimpleInstrSend(5, 3, nil, nil, false, 0) == 0)
        socket:SocketSendError(5)
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("Open CommandWait_5_3", "SEND_ERROR 5"));
    EXPECT_EQ(connection.GetResponsesCount(), 0);
    RunLua("function Data.WaitingPanelManager:Open() end");

    for (const std::string host : {"::1", "127.0.0.1", "::1"}) {
        TestServer family(host);
        connection.Connect(host, family.Port());
        EXPECT_THAT(Await(1), ElementsAre("CONNECT_FAIL " + std::to_string(ECONNREFUSED))) << host;
        family.Listen();
        connection.Connect(host, family.Port());
        family.Accept();
        ASSERT_THAT(Await(1), ElementsAre("CONNECT 0")) << host;
        EXPECT_TRUE(
            WasLogged(fmt::format("{} CONNECTING [{}:{}] ...", host == "::1" ? "ipv6" : "ipv4", host, family.Port())));

        RunLua("send(5, 3, {10, 20})");  // A sequence goes out as an object.
        const std::string frame = family.Read(44);
        EXPECT_EQ(frame.substr(12, 4), BigEndian(1));
        EXPECT_EQ(frame.substr(29), R"({"1":10,"2":20})");
        family.Answer({.payload = "[7]", .sn = 1});
        EXPECT_THAT(Await(1), ElementsAre("1"));
        connection.Disconnect(false, true, 0);
    }
}

TEST_F(ConnectionThreadTest, ALostConnectionSaysWhyAndTheNextStartsAfresh) {
    const std::string halfAFrame = std::string(ResponseBytes{"lost"}).substr(0, 20);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { server.Write(halfAFrame), server.Close(); }, "DISCONNECT -10013"},
        {[&] { server.Answer({.payload = "not zlib", .isCompressed = true}); }, "DISCONNECT -1002"},
        {[&] { server.Write("\x91\x20\x13\x14" + BigEndian(-1)); }, "DISCONNECT -1002"},
    };
    ExpectFreshConnection();
    for (const auto& [cause, event] : cases) {
        cause();
        EXPECT_THAT(Await(1), ElementsAre(event));
        ExpectFreshConnection();
    }
    EXPECT_THAT(TakeErrors(), ::testing::Each(HasSubstr("Socket解析发送过来的数据包错误")));
}

TEST_F(ConnectionThreadTest, AnAnswerThatInflatesPastTheLimitEndsTheConnectionAndNothingElse) {
    ExpectFreshConnection();
    const std::string bomb = testing::ZlibBomb(size_t{256} << 20);
    const testing::PeakGrowth memory;
    server.Answer({.payload = bomb, .isCompressed = true});
    EXPECT_THAT(Await(1), ElementsAre("DISCONNECT -1002"));
    if (testing::PeakGrowth::IsTheProgramsOwn) {
        EXPECT_LT(memory.Bytes(), NetSettings::maxInflatedBytes + (50 << 20));
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Socket解析发送过来的数据包错误"), HasSubstr("more than 67108864 bytes"),
                                  HasSubstr(fmt::format("peer=127.0.0.1:{}", server.Port())))));
    ExpectFreshConnection();
}

// Answers that inflate to just under their limit, of empty tables: each would have built 2 GB for the scripts. They are
// counted before they are decoded, on the receive thread, and end the connection as a damaged answer does.
TEST_F(ConnectionThreadTest, AnAnswerThatWouldDecodeToFarMoreThanItsBytesEndsTheConnection) {
    // Under either checker, where the figure says nothing, a smaller limit serves.
    const size_t limit = testing::PeakGrowth::IsPlainHeap ? NetSettings::maxInflatedBytes : size_t{4} << 20;
    const size_t before = std::exchange(NetSettings::maxInflatedBytes, limit);
    const size_t frameLimit = std::exchange(NetSettings::maxFrameBytes, limit);
    ExpectFreshConnection();
    for (const char* table : {"[]", "{}"}) {
        std::string payload = "[";
        payload.reserve(limit);
        while (payload.size() < limit - 4) payload.append(table).append(",");
        payload.append(table).append("]");
        const std::string compressed(AsText(Zlib::Deflate(AsBytes(payload))));
        payload = {};
        const testing::PeakGrowth memory;
        server.Answer({.payload = compressed, .isCompressed = true});
        EXPECT_THAT(Await(1), ElementsAre("DISCONNECT -1002"));
        if (testing::PeakGrowth::IsPlainHeap) {
            EXPECT_LT(memory.Bytes(), limit + (50 << 20));
        }
        EXPECT_THAT(
            TakeErrors(),
            ElementsAre(AllOf(HasSubstr("Socket解析发送过来的数据包错误"),
                              HasSubstr(fmt::format("above the limit of {} bytes", NetSettings::MaxDecodedBytes())),
                              HasSubstr(fmt::format("peer=127.0.0.1:{}", server.Port())))));
        ExpectFreshConnection();
    }
    NetSettings::maxInflatedBytes = before;
    NetSettings::maxFrameBytes = frameLimit;
}

TEST_F(ConnectionThreadTest, AFrameLongerThanTheLimitIsRefusedAtItsHead) {
    constexpr size_t smallLimit = 4096, fewerThanRead = size_t{1} << 20;
    const auto head = [](int32_t length) { return "\x91\x20\x13\x14" + BigEndian(length); };
    // A frame of 2 GB, sent for as long as the client takes it, and one of a byte more than a small limit.
    const std::pair<size_t, int32_t> cases[] = {{NetSettings::DefaultMaxFrameBytes, INT32_MAX},
                                                {smallLimit, smallLimit + 1}};
    ExpectFreshConnection();
    for (const auto& [limit, length] : cases) {
        NetSettings::maxFrameBytes = limit;
        size_t sent = 0;
        std::jthread flood([&] { sent = server.Flood(head(length), 8 * fewerThanRead); });
        EXPECT_THAT(Await(1), ElementsAre("DISCONNECT -1002")) << length;
        flood.join();
        EXPECT_LT(sent, fewerThanRead) << length;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("Socket解析发送过来的数据包错误"),
                                      HasSubstr(fmt::format("length {} is above the limit of {} bytes", length, limit)),
                                      HasSubstr(fmt::format("peer=127.0.0.1:{}", server.Port())))));
        ExpectFreshConnection();
    }

    // A frame of exactly the limit is read: its payload is a list of 2,028 numbers.
    std::string list = "[0";
    for (int count = 1; count < 2028; ++count) list += ",0";
    list += "]";
    ASSERT_EQ(std::string(ResponseBytes{list}).size(), smallLimit + 8);
    server.Answer({list});
    EXPECT_THAT(Await(1), ElementsAre("2028"));
    NetSettings::maxFrameBytes = NetSettings::DefaultMaxFrameBytes;
}

TEST_F(ConnectionThreadTest, BurstsOfPushesLeaveLittleBehind) {
    // Small frames that no handler takes, all read before any is handed out. Each used to keep a page. As many as the
    // queue takes, with what decoding each will build.
    constexpr int pushes = 56'000;
    std::string burst;
    for (int count = 0; count < pushes; ++count) burst += ResponseBytes{.payload = R"({"x":1})", .dest = 77, .cmd = 77};
    ASSERT_EQ(burst.size(), size_t{54} * pushes);
    Connect();
    const auto pushAndDrain = [&] {
        // The receive thread's own chunks, parsed on a thread of their own, without its pauses between reads.
        std::jthread([&] {
            constexpr size_t read = SocketConnection::STREAM_BUF_LEN;
            for (size_t at = 0; at < burst.size(); at += read) {
                const ByteSpan chunk = AsBytes(burst).subspan(at, std::min(read, burst.size() - at));
                int dest, cmd;
                connection.ParseResponse(chunk, static_cast<int>(chunk.size()), dest, cmd);
            }
        }).join();
        EXPECT_EQ(connection.GetResponsesCount(), pushes);
        while (connection.GetResponsesCount() > 0) connection.DispatchResponse();
        RunLua("collectgarbage()");
    };
    const testing::PeakGrowth memory;
    pushAndDrain();
    const size_t first = memory.Bytes();
    pushAndDrain();
    const size_t second = memory.Bytes();
    if (testing::PeakGrowth::IsPlainHeap) {  // Under either checker the bursts still pass, but the sizes say nothing.
        EXPECT_LE(first, size_t{96} << 20);
        EXPECT_LE(second - first, size_t{32} << 20);
    }
    EXPECT_TRUE(connection.connected());
    server.Answer({"still"});
    EXPECT_THAT(Await(1), ElementsAre("still"));
}

/// Watches the queue from a thread of its own while it lives, and keeps the most it counted.
class QueueWatch {
public:
    explicit QueueWatch(const SocketConnection& connection)
        : watcher([this, &connection](const std::stop_token& stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(100)))
                  most = std::max(most.load(), connection.QueuedBytes());
          }) {}

    size_t Most() const { return most; }

private:
    std::atomic<size_t> most = 0;
    std::jthread watcher;
};

class QueueLimitThreadTest : public ConnectionThreadTest {
protected:
    static constexpr size_t limit = 64 << 10;  // The client reads 200 KB a second.

    void SetUp() override {
        ConnectionThreadTest::SetUp();
        RunLua(R"(
            function onAnswer(answer)
                local data = answer.serverData
                if type(data) == "table" then note(type(data[1]) == "number" and data[1] or "tables " .. #data)
                else note(#data > 9 and "text " .. #data or data) end
            end
        )");
        NetSettings::maxQueuedBytes = limit;
    }

    /// Hands nothing out until the receive thread has stopped reading: the queue counts more than its limit and has
    /// not grown for ten of the thread's passes. Gives how many answers it holds.
    int AwaitPausedReads() {
        size_t last = 0;
        int still = 0;
        EXPECT_TRUE(StepUntil([&] {
            const size_t now = connection.QueuedBytes();
            still = now == last && now > NetSettings::maxQueuedBytes ? still + 1 : 0;
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return still == 10;
        }));
        return connection.GetResponsesCount();
    }

    /// Small answers that note their number, 100,000 and up, all of one size.
    static std::string Numbered(int count) {
        std::string all;
        for (int index = 0; index < count; ++index) all += ResponseBytes{fmt::format("[{}]", 100'000 + index)};
        return all;
    }
    /// How long a burst took to be handed out, and how many frames came meanwhile.
    struct FramesRun {
        std::chrono::milliseconds took;
        /// The frames that left answers waiting, so that the hand-out had more than its time, and how long they took.
        int busyFrames;
        std::chrono::steady_clock::duration busyTime;
        double BusyFramesPerSecond() const { return busyFrames / std::chrono::duration<double>(busyTime).count(); }
    };
    FramesRun HandOutAtFrameRate(const std::string& burst, size_t count, std::chrono::milliseconds frame,
                                 std::chrono::milliseconds ownWork = {});
    static std::vector<std::string> Numbers(int count) {
        std::vector<std::string> all;
        for (int index = 0; index < count; ++index) all.push_back(std::to_string(100'000 + index));
        return all;
    }
};

// Long answers, short ones that inflate to long, and short ones that decode to many tables each count more than the
// limit by themselves, and a thousand small ones that follow count far more: the reads wait for the hand-out, and
// nothing is lost.
TEST_F(QueueLimitThreadTest, AnswersPastTheLimitPauseTheReadsAndAllArriveInOrder) {
    const std::string longText = std::string(200 << 10, 'x');
    std::string tables = "[[]";
    while (tables.size() < (2 << 10)) tables += ",[]";
    tables += "]";
    const std::tuple<ResponseBytes, int, std::string> cases[] = {
        {{longText}, 1, "text 204800"},
        {{.payload = std::string(AsText(Zlib::Deflate(AsBytes(longText)))), .isCompressed = true}, 3, "text 204800"},
        {{tables}, 3, fmt::format("tables {}", (tables.size() + 1) / 3)},
    };
    constexpr int small = 1000;
    Connect();
    for (const auto& [large, count, note] : cases) {
        // What the case before built is freed first, so that this case's own answers are what pauses the reads.
        ASSERT_TRUE(StepUntil(
            [&] {
                RunLua("collectgarbage()");
                connection.DispatchResponse();
                return connection.UnfreedBytes() == 0;
            },
            30));
        std::string burst;
        for (int index = 0; index < count; ++index) burst += large;
        burst += Numbered(small);
        const std::jthread writer([&] { server.Write(burst); });
        EXPECT_LT(AwaitPausedReads(), count + small) << note;

        std::vector<std::string> expected(count, note);
        std::ranges::move(Numbers(small), std::back_inserter(expected));
        EXPECT_EQ(Await(expected.size()), expected);
        EXPECT_TRUE(connection.connected());
    }
    EXPECT_EQ(connection.QueuedBytes(), 0u);
}

// The reads stop, with the system's buffers full, while the hand-out waits, and go on whenever it has caught up: the
// queue never counts more than its limit and what one read completes.
TEST_F(QueueLimitThreadTest, ABurstOfSmallPushesIsHandedOutInOrderWithinTheBound) {
    constexpr int pushes = 100'000;
    const size_t most = NetSettings::maxQueuedBytes = 256 << 10;  // Wider between the marks than one hand-out.
    const std::string burst = Numbered(pushes);
    const size_t frameSize = burst.size() / pushes;
    ASSERT_EQ(burst.size(), frameSize * pushes);
    Connect();
    const QueueWatch watch(connection);
    const std::jthread writer([&] { server.Write(burst); });
    const int held = AwaitPausedReads();
    EXPECT_LT(held, pushes);
    const size_t each = connection.QueuedBytes() / static_cast<size_t>(held);

    std::vector<std::string> notes;
    const auto handOut = [&] {
        connection.DispatchResponse();
        std::ranges::move(TakeNotes(), std::back_inserter(notes));
    };
    // Between the marks the reads stay paused for ten passes and more; at the low mark they go on.
    while (connection.QueuedBytes() > most) handOut();
    ASSERT_GT(connection.QueuedBytes(), NetSettings::ResumeQueuedBytes());
    const int between = connection.GetResponsesCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(connection.GetResponsesCount(), between);
    while (connection.QueuedBytes() + connection.UnfreedBytes() > NetSettings::ResumeQueuedBytes()) handOut();
    const int low = connection.GetResponsesCount();
    EXPECT_TRUE(StepUntil([&] { return connection.GetResponsesCount() > low; }, 30));

    // Slower than the reads, so that they pause again and again.
    for (int calls = 0; notes.size() < pushes && calls < 100 * pushes; ++calls) {
        handOut();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(notes, Numbers(pushes));
    EXPECT_LE(watch.Most(), most + (SocketConnection::STREAM_BUF_LEN / frameSize + 1) * each);
    EXPECT_TRUE(connection.connected());
}

// A server that closes while the reads wait is heard once they go on. Its close drops what was not handed out yet, as
// any lost connection does, and what was handed out came in order.
TEST_F(QueueLimitThreadTest, AServerThatClosesDuringAPauseIsHeardOnceTheReadsGoOn) {
    constexpr int pushes = 10'000;
    Connect();
    const std::jthread writer([&] {
        server.Write(Numbered(pushes));
        server.Close();
    });
    AwaitPausedReads();
    std::vector<std::string> notes;
    ASSERT_TRUE(StepUntil([&] {
        connection.DispatchResponse();
        std::ranges::move(TakeNotes(), std::back_inserter(notes));
        return !notes.empty() && notes.back().starts_with("DISCONNECT");
    }));
    EXPECT_EQ(notes.back(), "DISCONNECT -10013");
    notes.pop_back();
    const std::vector<std::string> sent = Numbers(pushes);
    ASSERT_LE(notes.size(), sent.size());
    EXPECT_GT(notes.size(), 0u);
    EXPECT_TRUE(std::equal(notes.begin(), notes.end(), sent.begin()));
}

// Whatever ends the connection while its reads wait ends its threads at once, also when it keeps what is queued and so
// leaves the queue past its limit.
TEST_F(QueueLimitThreadTest, APausedConnectionEndsAtOnce) {
    const auto threads = [] { return Directory::GetDirectories("/proc/self/task").size(); };
    const std::tuple<const char*, std::function<void()>, size_t> cases[] = {
        {"disconnect", [&] { RunLua("socket:Disconnect(true, true, -1003)"); }, 0},
        {"disconnect keeping the queue", [&] { connection.Disconnect(false, false, 0); }, 0},
        {"connect again",
         [&] {
             connection.Connect("127.0.0.1", server.Port());
             server.Accept();
         },
         2},
        {"shut down", [&] { connection.Shutdown(); }, 0},
    };
    std::thread([] {}).join();  // The thread checker starts a thread of its own with the first, which stays.
    for (const auto& [name, end, left] : cases) {
        const size_t before = threads();
        Connect();
        std::jthread writer([&] { server.Write(Numbered(10'000)); });
        AwaitPausedReads();
        end();
        writer.join();  // The client's end is closed.
        // Nothing is handed out meanwhile: the threads of the connection that ended are gone, the new one's stay.
        EXPECT_TRUE(StepUntil([&] { return threads() <= before + left; }, 5)) << name;
        connection.Shutdown();
        server.Close();
        EndGame();
        StartScripts();
        SetUpScripts();
    }
    ExpectFreshConnection();
}

// The background rule holds while the reads wait: with the hand-out stopped, the connection ends after its time.
TEST_F(QueueLimitThreadTest, ThePausedReadsOfAConnectionInTheBackgroundEndAfterItsTime) {
    connection.backgroundLimitSeconds = 0.5;
    Connect();
    std::jthread writer([&] { server.Write(Numbered(10'000)); });
    AwaitPausedReads();
    connection.backType = true;
    ASSERT_TRUE(StepUntil([&] { return !connection.connected(); }));
    EXPECT_THAT(Await(1), ElementsAre("DISCONNECT -10010"));
    connection.backType = false;
    connection.backgroundLimitSeconds = 180;
    writer.join();
    server.Close();
    ExpectFreshConnection();
}

// While the reads wait, a long frame that has begun is still read, all but its last bytes, so that once they go on its
// answer does not wait for all of it to come. What is read of it adds nothing to the queue.
TEST_F(QueueLimitThreadTest, WhileTheReadsWaitALongFrameThatHasBegunIsReadAllButItsEnd) {
    const std::string text(200 << 10, 'x');  // A few hundred bytes, which the queue counts as 200 KB.
    const ResponseBytes first{.payload = std::string(AsText(Zlib::Deflate(AsBytes(text)))), .isCompressed = true};
    const ResponseBytes longer{std::string(512 << 10, 'y')};  // Far more than the system's buffers hold here.
    Connect();
    server.KeepSendBufferSmall();
    std::atomic<bool> isWritten = false;
    const std::jthread writer([&] {
        server.Write(std::string(first) + std::string(longer));  // In one chunk with the head of the long one.
        isWritten = true;
    });
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 1; }));
    const size_t queued = connection.QueuedBytes();
    ASSERT_GT(queued, NetSettings::maxQueuedBytes);

    EXPECT_TRUE(StepUntil([&] { return isWritten.load(); }, 20));
    EXPECT_EQ(connection.GetResponsesCount(), 1);
    EXPECT_EQ(connection.QueuedBytes(), queued);
    EXPECT_EQ(Await(2), (std::vector<std::string>{"text 204800", "text 524288"}));
    EXPECT_TRUE(connection.connected());
}

/// A compressed answer of some 600 KB of `[[],[],…]`: a few hundred bytes that build some 20 MB of tables.
ResponseBytes ManyTables() {
    std::string tables = "[[]";
    while (tables.size() < (600 << 10)) tables += ",[]";
    tables += "]";
    return {.payload = std::string(AsText(Zlib::Deflate(AsBytes(tables)))), .isCompressed = true};
}
/// What the fixture's handler notes for it.
const std::string manyTablesNote = fmt::format("tables {}", (600 << 10) / 3);

// Large answers read in one chunk and queued together are handed out one a frame: each decode spends the frame's
// budget, so no frame takes another after it. The small ones after them are handed out as before, all in order, on the
// same link.
TEST_F(QueueLimitThreadTest, NoFrameHandsOutASecondAnswerOnceTheFirstHasSpentItsBudget) {
    MainThreadShare::share = 0;  // Each of these takes far more to decode than the least budget.
    NetSettings::leastHandOutTime = std::chrono::milliseconds(1);
    NetSettings::maxQueuedBytes = size_t{512} << 20;  // All queued at once.
    constexpr int large = 6, small = 100;
    std::string burst;
    for (int index = 0; index < large; ++index) burst += ManyTables();
    burst += Numbered(small);
    Connect();
    server.Write(burst);
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == large + small; }));

    const std::string& tables = manyTablesNote;
    std::vector<std::string> all;
    for (int frame = 0; frame < 1000 && all.size() < large + small; ++frame) {
        connection.DispatchResponse();
        const std::vector<std::string> notes = TakeNotes();
        if (!notes.empty() && notes.front() == tables) {
            EXPECT_EQ(notes.size(), 1u) << "in frame " << frame;
        }
        std::ranges::move(notes, std::back_inserter(all));
    }
    std::vector<std::string> expected(large, tables);
    std::ranges::move(Numbers(small), std::back_inserter(expected));
    EXPECT_EQ(all, expected);
    EXPECT_TRUE(connection.connected());
}

// The tables that a handed-out answer built take the script VM's heap past its goal, beside a quarter of a million
// tables that the scripts keep, so that a cycle takes several frames: the reads wait for the collector to free them
// though the answers waiting would let them go on, and they go on once it has.
TEST_F(QueueLimitThreadTest, TheReadsWaitForTheCollectorToFreeWhatHandedOutAnswersBuilt) {
    MainThreadShare::share = 0;  // Each frame's steps take their least time, so that the frames below see the wait.
    KeepAMillionTables(250);
    RunLua("collectgarbage()");
    constexpr int small = 2000;
    Connect();
    const std::jthread writer([&] { server.Write(std::string(ManyTables()) + Numbered(small)); });
    AwaitPausedReads();
    std::vector<std::string> notes;
    const auto handOut = [&] {
        connection.DispatchResponse();
        std::ranges::move(TakeNotes(), std::back_inserter(notes));
    };
    handOut();
    ASSERT_THAT(notes, Contains(manyTablesNote));
    ASSERT_GT(connection.UnfreedBytes(), NetSettings::maxQueuedBytes);
    while (connection.QueuedBytes() > NetSettings::ResumeQueuedBytes()) handOut();
    ASSERT_GT(connection.UnfreedBytes(), NetSettings::maxQueuedBytes) << "freed after " << notes.size() << " answers";
    const int waiting = connection.GetResponsesCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(connection.GetResponsesCount(), waiting);

    // Each frame's steps of the collector, while the reads wait for it, until it has freed them. Then the reads go
    // on without any more hand-out.
    LuaState& lua = LuaManager::luaSvr->State();
    const auto isOverGoal = [&] {
        return lua.HeapBytes() + connection.QueuedBytes() > lua.Pacer().ResumeGoal(NetSettings::maxQueuedBytes);
    };
    const size_t heapWaiting = lua.HeapBytes();
    int frames = 0;
    for (; frames < 10'000 && isOverGoal(); ++frames) handOut();
    EXPECT_FALSE(isOverGoal());
    EXPECT_LT(lua.HeapBytes(), heapWaiting) << "after " << frames << " frames";
    const int freed = connection.GetResponsesCount();
    EXPECT_TRUE(StepUntil([&] { return connection.GetResponsesCount() > freed; }, 30));

    EXPECT_TRUE(StepUntil([&] {
        handOut();
        return notes.size() >= small + 1;
    }));
    std::vector<std::string> expected = {manyTablesNote};
    std::ranges::move(Numbers(small), std::back_inserter(expected));
    EXPECT_EQ(notes, expected);
    EXPECT_TRUE(connection.connected());
    RunLua("kept = nil");
}

// Answers that each build more than the limit wait for the collector to have done work in proportion to what they
// built, not for whole cycles over all that the scripts keep: beside a million kept tables, which a cycle takes some
// 60 ms of the processor to go through, they come within twice the time of the same answers with nothing kept, a
// frame at a time, where they used to take five times as long.
TEST_F(QueueLimitThreadTest, BesideManyKeptTablesAnswersPastTheLimitComeAtThePaceOfThoseWithout) {
    using namespace std::chrono;
    constexpr int large = 16;
    // Each answer takes two reads of its own, so that the reads wait before each: text that does not compress.
    std::string tables = "[\"";
    std::mt19937 digits(7);
    while (tables.size() < 12'000) tables += "0123456789abcdef"[digits() % 16];
    tables += "\"";
    while (tables.size() < (600 << 10)) tables += ",[]";
    tables += "]";
    const ResponseBytes answer{.payload = std::string(AsText(Zlib::Deflate(AsBytes(tables)))), .isCompressed = true};
    ASSERT_GT(answer.payload.size(), 4096u);
    std::string burst;
    for (int index = 0; index < large; ++index) burst += answer;
    burst += Numbered(1);
    std::vector<std::string> expected(large, fmt::format("tables {}", (tables.size() - 12'000) / 3 + 1));
    expected.push_back(Numbers(1).front());
    Connect();
    const auto handOut = [&](steady_clock::duration most) {
        // What the case before built is freed first.
        EXPECT_TRUE(StepUntil([&] {
            RunLua("collectgarbage()");
            connection.DispatchResponse();
            return connection.UnfreedBytes() == 0;
        }));
        const auto begun = steady_clock::now();
        const std::jthread writer([&] { server.Write(burst); });
        std::vector<std::string> notes;
        // A frame at 30 a second, which leaves the collector most of its time only while it is waited for.
        for (auto frame = begun; notes.size() < expected.size() && frame - begun < most; frame += milliseconds(33)) {
            std::this_thread::sleep_until(frame);
            connection.DispatchResponse();
            std::ranges::move(TakeNotes(), std::back_inserter(notes));
        }
        EXPECT_EQ(notes, expected);
        return duration_cast<milliseconds>(steady_clock::now() - begun);
    };
    const milliseconds alone = handOut(seconds(60));
    KeepAMillionTables();
    const milliseconds bound = 2 * alone;
    const milliseconds beside = handOut(2 * bound);
    EXPECT_LE(beside, bound) << "alone " << alone.count() << " ms";
    EXPECT_TRUE(connection.connected());
    RunLua("kept = nil");
}

/// A compressed line of a game's records, `{id, name, lvl, tags}`, of `bytes` or a little more. They repeat, so that
/// the line comes in a few reads, faster than the collector frees what it builds.
ResponseBytes Records(size_t bytes) {
    std::string records = "[";
    for (int id = 0; records.size() < bytes; ++id)
        records +=
            fmt::format(R"({{"id":{},"name":"player {}","lvl":{},"tags":["a","b"]}},)", id % 100, id % 50, id % 20);
    records.back() = ']';
    return {.payload = std::string(AsText(Zlib::Deflate(AsBytes(records)))), .isCompressed = true};
}

/// Sends the burst, then hands out a frame at each `frame`, or as soon as the last ended if that is later, each busy
/// for `ownWork` before it, until the scripts have noted `count` lines.
QueueLimitThreadTest::FramesRun QueueLimitThreadTest::HandOutAtFrameRate(const std::string& burst, size_t count,
                                                                         std::chrono::milliseconds frame,
                                                                         std::chrono::milliseconds ownWork) {
    using namespace std::chrono;
    EXPECT_TRUE(StepUntil([&] {  // What the case before built is freed first.
        RunLua("collectgarbage()");
        connection.DispatchResponse();
        return connection.UnfreedBytes() == 0;
    }));
    TakeNotes();
    const auto begun = steady_clock::now();
    const std::jthread writer([&] { server.Write(burst); });
    size_t noted = 0;
    int busyFrames = 0;
    steady_clock::duration busyTime{};
    for (auto at = begun; noted < count && steady_clock::now() - begun < minutes(2);) {
        std::this_thread::sleep_until(at);
        const auto frameBegun = steady_clock::now();
        at = std::max(at + frame, frameBegun);
        for (const auto busy = frameBegun + ownWork; steady_clock::now() < busy;) {
        }
        connection.DispatchResponse();
        noted += TakeNotes().size();
        if (connection.GetResponsesCount() == 0) continue;
        ++busyFrames;
        busyTime += steady_clock::now() - frameBegun;
    }
    EXPECT_EQ(noted, count);
    return {.took = duration_cast<milliseconds>(steady_clock::now() - begun),
            .busyFrames = busyFrames,
            .busyTime = busyTime};
}

// Beside 300 MB of a game's short strings, lines of records that come faster than the collector frees what they build
// come at the pace of the same beside nothing: below the heap's goal the reads never wait, however long a cycle over
// the strings takes. They used to wait for the collector's steps to count off what the lines built, which over the
// strings do little each (5.5 s against 0.8 s).
TEST_F(QueueLimitThreadTest, BesideAHeapOfShortStringsRecordLinesComeAtThePaceOfThoseBesideNothing) {
    using namespace std::chrono;
    NetSettings::maxQueuedBytes = NetSettings::DefaultMaxQueuedBytes;
    const ResponseBytes line = Records(size_t{4} << 20);
    std::string burst;
    for (int index = 0; index < 5; ++index) burst += line;
    burst += Numbered(1);
    Connect();
    const milliseconds alone = HandOutAtFrameRate(burst, 6, milliseconds(33)).took;
    RunLua("strings = {}; for index = 1, 5100000 do strings[index] = 's' .. index end");
    ASSERT_GT(LuaManager::luaSvr->State().HeapBytes(), size_t{280} << 20);
    const milliseconds beside = HandOutAtFrameRate(burst, 6, milliseconds(33)).took;
    EXPECT_LE(beside, alone * 3 / 2 + seconds(2)) << "alone " << alone.count() << " ms";
    EXPECT_TRUE(connection.connected());
    RunLua("strings = nil");
}

// At 4 frames a second, lines of 100 KiB of records beside a million kept tables, and the player's answers behind
// them, come at the pace of the same at 30 frames a second: the hand-out's budget and the collector's time are
// shares of the wall clock, not times per frame (they took 12.0 s against 2.8 s with 20 ms of hand-out a frame). And
// frames whose own work takes 25 ms keep four fifths of the rate that 20 ms of hand-out a frame left them: the share
// is of the time outside the hand-out and the collector, so that a long frame does not buy a longer next one.
TEST_F(QueueLimitThreadTest, AtASlowFrameRateLinesComeAtThePaceOfAFastOne) {
    using namespace std::chrono;
    NetSettings::maxQueuedBytes = NetSettings::DefaultMaxQueuedBytes;
    const ResponseBytes line = Records(100 << 10);
    constexpr int lines = 300, answers = 5;
    std::string burst;
    for (int index = 0; index < lines; ++index) burst += line;
    burst += Numbered(answers);
    KeepAMillionTables();
    Connect();
    constexpr milliseconds ownWork(25);
    const FramesRun fast = HandOutAtFrameRate(burst, lines + answers, milliseconds(33), ownWork);
    const FramesRun slow = HandOutAtFrameRate(burst, lines + answers, milliseconds(250), ownWork);
    EXPECT_LE(slow.took, fast.took * 3 / 2 + seconds(2)) << "at 30 frames a second " << fast.took.count() << " ms";
    const double fixedBudgetRate = 1000.0 / static_cast<double>((ownWork + milliseconds(20)).count());
    RecordProperty("BusyFramesPerSecond", fmt::format("{:.1f} of {:.1f} in {} frames", fast.BusyFramesPerSecond(),
                                                      fixedBudgetRate, fast.busyFrames));
    ASSERT_GT(fast.busyFrames, 10);
    EXPECT_GE(fast.BusyFramesPerSecond(), 0.8 * fixedBudgetRate) << fast.busyFrames << " frames that left answers";
    EXPECT_TRUE(connection.connected());
    RunLua("kept = nil");
}

/// A compressed answer of some 2 MiB of rows nested 30 deep, `[[[…[n]…]]],…`, which builds some 37 MB of tables.
ResponseBytes DeepRows() {
    std::string rows = "[";
    for (int row = 0; rows.size() < (2 << 20); ++row)
        rows += fmt::format("{}{}{},", std::string(30, '['), row % 1000, std::string(30, ']'));
    rows.back() = ']';
    return {.payload = std::string(AsText(Zlib::Deflate(AsBytes(rows)))), .isCompressed = true};
}

// Once the count says that what a handed-out answer built may have been freed, it has been: also when the cycle under
// way marked it while its handler ran, so that the next cycle only runs the finaliser of the answer object that the
// handler got, which holds its tables.
TEST_F(QueueLimitThreadTest, WhatAHandedOutAnswerBuiltCountsUntilItIsFreed) {
    NetSettings::maxQueuedBytes = size_t{8} << 20;
    Connect();
    const auto heap = [] { return LuaManager::luaSvr->State().HeapBytes(); };
    // The handler runs the collector past the point where it marks: a weak table is cleared there.
    RunLua(R"(
        local noted = onAnswer
        function onAnswer(answer)
            noted(answer)
            local marked = setmetatable({{}}, {__mode = "v"})
            repeat collectgarbage("step", 0) until marked[1] == nil
        end
        collectgarbage()
    )");
    const size_t before = heap();
    server.Answer(DeepRows());
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 1; }));
    connection.DispatchResponse();
    ASSERT_EQ(TakeNotes().size(), 1u);
    int frames = 0;
    for (; frames < 100'000 && connection.UnfreedBytes() > 0; ++frames) connection.DispatchResponse();
    EXPECT_LT(heap(), before + (size_t{4} << 20)) << "after " << frames << " frames";
    EXPECT_TRUE(connection.connected());
}

/// The processor time that this thread has used, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The tables of large answers go back once they are let go of, taken by a handler or dropped (a state with an event
// and no handler for it): the collector frees them in steps over the frames that follow, and none of those takes long
// however many tables the scripts keep, which a whole cycle goes through at once.
TEST_F(ConnectionThreadTest, LargeAnswersLetGoOfAreCollectedInStepsOverTheFrames) {
    std::string tables = "[[]";  // Some 20 MB of tables, above what calls for the collector.
    while (tables.size() < (600 << 10)) tables += ",[]";
    tables += "]";
    NetSettings::maxQueuedBytes = size_t{256} << 20;
    NetSettings::leastHandOutTime = std::chrono::hours(1);  // All three in one frame.
    Connect();
    // No cycle of the collector's own begins meanwhile; each whole one leaves a note.
    RunLua(R"(
        socket.protocolEventHandler = nil
        collectgarbage("setpause", 100000)
        kept = {}
        for row = 1, 1000 do
            kept[row] = {}
            for index = 1, 1000 do kept[row][index] = {} end
        end
        cycles = 0
        local function arm() getmetatable(newproxy(true)).__gc = function() cycles = cycles + 1; arm() end end
        arm()
    )");
    double begun = ThreadSeconds();
    RunLua("collectgarbage()");
    const double wholeCycle = ThreadSeconds() - begun;
    RunLua("cycles, before = 0, collectgarbage('count')");
    const auto held = [] { return RunLua("return collectgarbage('count') - before").ToDouble(); };  // KiB

    const std::string compressed(AsText(Zlib::Deflate(AsBytes(tables))));
    for (const char state : {0, 0, 5})
        server.Answer({.payload = compressed, .dest = 77, .state = state, .isCompressed = true});
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 3; }));
    connection.DispatchResponse();
    ASSERT_GT(held(), 20 << 10);
    // The cycle under way, which may have marked them before they were let go of, one that finalises the answer
    // objects that held them, and the one that frees them.
    int frames = 0;
    double longest = 0;
    for (; frames < 10'000 && RunLua("return cycles").ToDouble() < 3; ++frames) {
        begun = ThreadSeconds();
        connection.DispatchResponse();
        longest = std::max(longest, ThreadSeconds() - begun);
    }
    EXPECT_LT(held(), 1024);
    EXPECT_GT(frames, 4);
    EXPECT_LT(longest, wholeCycle / 4) << "a whole cycle took " << wholeCycle << " s";
    server.Answer({.payload = "[[]]", .dest = 77});  // Too little to call for the collector.
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 1; }));
    for (int frame = 0; frame < 30; ++frame) connection.DispatchResponse();
    EXPECT_EQ(RunLua("return cycles").ToDouble(), 3);
    RunLua(R"(kept = nil; collectgarbage("setpause", 200))");
}

// The host collects a burst's tables while the scripts have stopped the collector, and leaves it stopped. A script's
// finaliser that raises meanwhile is that script's error, with its place, not a failure of the dispatch, and the
// steps go on past it.
TEST_F(ConnectionThreadTest, TheHostsStepsLeaveAStoppedCollectorStoppedAndAFinalisersErrorToItsScript) {
    std::string tables = "[[]";
    while (tables.size() < (600 << 10)) tables += ",[]";
    tables += "]";
    Connect();
    LuaManager::luaSvr->State().doString(R"(
        socket.protocolEventHandler = nil
        collectgarbage()
        collectgarbage("stop")
        cycles, raised = 0, false
        local function arm()
            getmetatable(newproxy(true)).__gc = function()
                cycles = cycles + 1
                arm()
                if not raised then raised = true; error("a finaliser fails") end
            end
        end
        arm()
        before = collectgarbage("count")
    )",
                                         "@LuaScript/Chat/Keeper.lua");
    for (int index = 0; index < 3; ++index) server.Answer({.payload = tables, .dest = 77});
    ASSERT_TRUE(StepUntil([&] { return connection.GetResponsesCount() == 3; }));
    for (int frame = 0; frame < 10'000 && RunLua("return cycles").ToDouble() < 3; ++frame)
        connection.DispatchResponse();
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("LuaScript/Chat/Keeper.lua:10: a finaliser fails")));
    EXPECT_FALSE(WasLogged("派发消息错误"));
    EXPECT_GE(RunLua("return cycles").ToDouble(), 3);
    EXPECT_LT(RunLua("return collectgarbage('count') - before").ToDouble(), 1024);  // KiB
    EXPECT_EQ(RunLua("return collectgarbage('isrunning')"), Value(false));
    RunLua(R"(collectgarbage("restart"))");
}

TEST_F(ConnectionThreadTest, ErrorAnswersCountInTheQueueUntilTheyAreHandedOut) {
    // Each goes back in the queue as an event, behind all that came before it, with its payload decoded.
    NetSettings::maxQueuedBytes = 64 << 10;
    const std::string error = ResponseBytes{.payload = "[1]", .state = 5};
    const auto parse = [&] {
        int dest, cmd;
        connection.ParseResponse(AsBytes(error), static_cast<int>(error.size()), dest, cmd);
    };
    int fits = 0;
    EXPECT_THROW(for (; fits < 10'000; ++fits) parse(), FormatError);
    connection.DispatchResponse();
    EXPECT_THROW(parse(), FormatError) << "after 30 of " << fits << " became events";

    // A script that has bytes parsed meanwhile is told, and nothing of them is read.
    SetGlobal("frame", error);
    EXPECT_THAT(ErrorOf("socket:ParseResponse(frame, #frame)"), HasSubstr("hand them out before parsing more"));
    RunLua(R"(
        local stream = GameFrameWork.Borvik.SocketStream()
        stream:InitStream(4096)
        stream:WriteString(frame)
        note(socket:OnResponse(stream))
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("true"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("hand them out before parsing more")));
    EXPECT_EQ(Await(fits).size(), static_cast<size_t>(fits));
    for (int index = 0; index < fits; ++index) parse();  // Once all are handed out, the queue counts nothing.
    connection.Disconnect(false, true, 0);
}

TEST_F(ConnectionThreadTest, TooLongInTheBackgroundEndsTheConnectionAfterARead) {
    connection.backgroundLimitSeconds = 0.05;
    connection.backType = true;
    Connect();
    ASSERT_TRUE(StepUntil([&] {
        server.Answer({.dest = 6});
        return !connection.connected();
    }));
    EXPECT_THAT(Await(1), ElementsAre("DISCONNECT -10010"));
    connection.backType = false;
    connection.backgroundLimitSeconds = 180;
    ExpectFreshConnection();
}

TEST_F(ConnectionThreadTest, AClearingDisconnectKeepsOneErrorAndOneLoss) {
    connection.Connect("", 1);
    const auto error = std::make_shared<Response>();
    error->stateCode = 6;
    connection.DoResponse(error);
    RunLua("socket:Connect('', 1); socket:Disconnect(true, true, -1003)");
    EXPECT_THAT(Await(2), ElementsAre("6 超时 nil", "CONNECT_FAIL -1009"));
    EXPECT_EQ(connection.GetResponsesCount(), 0);

    connection.Connect("", 1);
    connection.Disconnect(false, true, 0);
    EXPECT_EQ(connection.GetResponsesCount(), 0);

    // A failing handler after an answer without instruction is still logged.
    const std::string dropped = ResponseBytes{.state = 1};
    int dest, cmd;
    connection.ParseResponse(AsBytes(dropped), static_cast<int>(dropped.size()), dest, cmd);
    connection.Connect("", 1);
    connection.SetSocketEventHandler([] { throw Error("a native handler fails"); });
    connection.DispatchResponse();
    EXPECT_TRUE(WasLogged("Socket 派发消息错误: a native handler fails"));
}

TEST_F(ConnectionThreadTest, ManyConnectionsAndRestartsLeaveNoDescriptorOrThread) {
    const auto resources = [] {
        return Directory::GetFiles("/proc/self/fd").size() + Directory::GetDirectories("/proc/self/task").size();
    };
    size_t before = 0;
    for (int cycle = 0; cycle <= 500; ++cycle) {
        Connect();
        RunLua("send(5, 3, {n = 1}, {function() end})");
        if (cycle % 2) connection.Disconnect(false, true, 0);
        server.Close();
        if (cycle % 2 == 0 && cycle % 100 != 0) Await(1);  // The server ended this one.
        if (cycle % 100 != 0) continue;
        EndGame();
        StartScripts();
        SetUpScripts();
        if (cycle == 0) before = resources();
    }
    EXPECT_TRUE(StepUntil([&] { return resources() <= before; }));
}

TEST_F(ConnectionThreadTest, ModulesRefuseDuplicatesAndShowErrorCodes) {
    XLocalizationManager::instance().GetModuleLocal("ErrorCode")->loadFunction = [](const std::string&) {
        return MakeBytes(ToBytes("Key,English"));
    };
    EXPECT_THAT(ErrorOf("GameLuaCommand(6):LuaRegisterHandler(1, nil, 'Scout')"),
                HasSubstr("重复的接口日志！！！： =>Scout"));
    EXPECT_THAT(ErrorOf("send(5, 99)"), HasSubstr("没有注册该指令[5_99]"));
    RunLua(R"(
        Data.FlyWordManager = {Show = function(self, text) note(text) end}
        local module = GameLuaCommand(105)
        assert(module:FlyErrorCode(0, true) and not module:FlyErrorCode(-5, false) and not module:FlyErrorCode(-5, true))
        module:FlyErrorCode(-2^31, true)
        module:FlyErrorCodeByCustomMid(-10001, true, 7)
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("-1_-5", "105_-2147483648", "7_-10001"));

    // With full logging a result that is no integer counts as 0, wherever it is.
    LogManager::instance().OpenAllLog = true;
    RunLua(R"(
        local router = GameFrameWork.AppFrame.instance
        router:SendSocketInstruction(GameFrameWork.Instruction(5, 3, Hashtable({result = 'x'}), '1', 0, nil, false, 0))
        router:SendSocketInstruction(GameFrameWork.Instruction(5, 3, {result = -5}, '1', 0, nil, false, 0))
    )");
    LogManager::instance().OpenAllLog = false;
    EXPECT_THAT(TakeNotes(), ElementsAre("Hashtable", "0"));
    EXPECT_TRUE(WasLogged("moduld：5 cmd：3 返回错误代码： code=-5"));
    EXPECT_TRUE(WasLogged(" 【接收】【5_3】Scout            "));
}

}  // namespace
}  // namespace zorva::net
