#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "net/NetTypes.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/SocketConnection.h"
#include "net/wire/Frames.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/ScriptData.h"
#include "tests/net/support/ResponseBytes.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva::net {
namespace {

/// Frames of one size, each with its own bytes and its own reader.
class Connections {
public:
    Connections(size_t count, size_t payloadSize)
        : streams(count, testing::ResponseBytes{std::string(payloadSize, 'x')}), readers(count) {}

    void operator()() {
        constexpr size_t chunk = SocketConnection::STREAM_BUF_LEN;
        for (size_t index = 0; index < streams.size(); ++index) {
            const std::string_view stream = streams[index];
            for (size_t at = 0; at < stream.size(); at += chunk)
                readers[index].Read(AsBytes(stream.substr(at, chunk)), [](const ResponseFrame&) {});
        }
    }

private:
    std::vector<std::string> streams;
    std::vector<FrameReader> readers;
};

// The short frame's time is the mean of eight, so that both sides touch as much memory. One megabyte read over and over
// would stay in the processor's cache, and the row would compare the cache with main memory. A linear reader gives 8,
// one that copies its carry-over for each chunk 64.
const bench::Ratio longFrame("net: reading a frame of 8 MB against one of 1 MB", bench::AtMost(10),
                             [] { return 8 * bench::CpuRatio(Connections(1, 8 << 20), Connections(8, 1 << 20)); });

std::string AnswerText() {
    std::string json = R"({"rows":[{})";
    for (int row = 0; row < 100; ++row)
        json += fmt::format(R"(,{{"id":{},"name":"city {}","x":12,"y":3.5}})", row, row);
    return json += "]}";
}

const bench::Ratio dispatch("net: reading and dispatching a JSON answer against cjson.decode", bench::AtMost(1.3), [] {
    const engine::Engine engine;
    RegisterNetTypes();
    LuaManager::InitLuaWith(std::make_shared<testing::MemoryScripts>(), nullptr);
    LuaState& lua = LuaManager::luaSvr->State();
    const auto module = std::make_shared<GameLuaCommand>(5);
    module->RegisterHandler(
        3, AsLuaFunction(lua.doString("return function(answer) assert(answer.serverData.rows) end")), "", nullptr);

    const std::string json = AnswerText();
    const std::string frame = testing::ResponseBytes{json};
    const LuaFunctionPtr decode = AsLuaFunction(lua.doString("return function(json) cjson.decode(json) end"));

    SocketConnection& connection = SocketConnection::instance();
    const auto answer = [&] {
        int dest, cmd;
        connection.ParseResponse(AsBytes(frame), static_cast<int>(frame.size()), dest, cmd);
        connection.DispatchResponse();
    };
    const double ratio = bench::CpuRatio(answer, [&] { decode->call(json); });
    AppFrame::instance().InitGame();
    LuaManager::DestoryLua();
    return ratio;
});

// The scripts' own reading of JSON text: the tree, and the tables made of it.
const bench::Ratio helper("net: a script's GetJsonData of the answer against cjson.decode", bench::AtMost(2), [] {
    const engine::Engine engine;
    LuaManager::InitLuaWith(std::make_shared<testing::MemoryScripts>(), nullptr);
    const std::string json = AnswerText();
    const LuaFunctionPtr decode =
        AsLuaFunction(LuaManager::luaSvr->State().doString("return function(json) cjson.decode(json) end"));
    const double ratio =
        bench::CpuRatio([&] { benchmark::DoNotOptimize(ScriptData::GetJsonData(json)); }, [&] { decode->call(json); });
    LuaManager::DestoryLua();
    return ratio;
});

}  // namespace
}  // namespace zorva::net
