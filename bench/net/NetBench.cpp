#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "net/NetTypes.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/SocketConnection.h"
#include "net/wire/Frames.h"
#include "scripting/host/LuaManager.h"
#include "tests/net/support/ResponseBytes.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva::net {
namespace {

double ReadSeconds(size_t payloadSize) {
    const std::string stream = testing::ResponseBytes{std::string(payloadSize, 'x')};
    FrameReader reader;
    return bench::CpuSeconds([&] {
        for (size_t at = 0; at < stream.size(); at += SocketConnection::STREAM_BUF_LEN) {
            reader.Read(AsBytes(std::string_view(stream).substr(at, SocketConnection::STREAM_BUF_LEN)),
                        [](const ResponseFrame&) {});
        }
    });
}

const bench::Ratio longFrame("net: reading a frame of 8 MB against one of 1 MB", bench::AtMost(10),
                             [] { return ReadSeconds(8 << 20) / ReadSeconds(1 << 20); });

const bench::Ratio dispatch("net: reading and dispatching a JSON answer against cjson.decode", bench::AtMost(1.3), [] {
    const engine::Engine engine;
    RegisterNetTypes();
    LuaManager::InitLuaWith(std::make_shared<testing::MemoryScripts>(), nullptr);
    LuaState& lua = LuaManager::luaSvr->State();
    const auto module = std::make_shared<GameLuaCommand>(5);
    module->RegisterHandler(
        3, AsLuaFunction(lua.doString("return function(answer) assert(answer.serverData.rows) end")), "", nullptr);

    std::string json = R"({"rows":[{})";
    for (int row = 0; row < 100; ++row)
        json += fmt::format(R"(,{{"id":{},"name":"city {}","x":12,"y":3.5}})", row, row);
    const std::string frame = testing::ResponseBytes{json += "]}"};
    const LuaFunctionPtr decode = AsLuaFunction(lua.doString("return function(json) cjson.decode(json) end"));

    SocketConnection& connection = SocketConnection::instance();
    const double seconds = bench::CpuSeconds([&] {
        int dest, cmd;
        connection.ParseResponse(AsBytes(frame), static_cast<int>(frame.size()), dest, cmd);
        connection.DispatchResponse();
    });
    const double ratio = seconds / bench::CpuSeconds([&] { decode->call(json); });
    AppFrame::instance().InitGame();
    LuaManager::DestoryLua();
    return ratio;
});

}  // namespace
}  // namespace zorva::net
