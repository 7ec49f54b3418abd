#include "net/NetTypes.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "net/commands/GameCommandBase.h"
#include "net/ping/PingManager.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketConnection.h"
#include "net/wire/Frames.h"
#include "scripting/components/LuaSamePropertyObjectUtil.h"
#include "scripting/components/ScriptComponentTypes.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva::net {
namespace {

/// Client data may be any value, which comes back with the answer; but a table of functions is most likely the slip
/// `Commands:Fetch(f)` for `Commands.Fetch(f)`, which hands over the module's own table in place of the function that
/// waits for the answer. It is sent all the same, and named at the line that called the command's function.
void NameModuleAsClientData(int moduleId, int cmd, const Value& clientData) {
    const LuaTable* table = clientData.TryAs<LuaTable>();
    if (!table) return;
    const Table entries = table->Entries();
    if (std::ranges::none_of(entries, [](const auto& entry) { return entry.second.IsCallback(); })) return;
    const std::string place = LogHost::Current().CallingScript(1);
    LogManager::instance().LogWarning(fmt::format(
        "{}{}the request {} was sent with a table of functions as its clientData, which comes back with the "
        "answer in place of a function (was a function called with ':' for '.'?)",
        place, place.empty() ? "" : ": ", CommandAddress(moduleId, cmd)));
}

void SimpleInstrSend(int moduleId, int cmd, const LuaTable* data, Value clientData, bool showLoading, int duration) {
    NameModuleAsClientData(moduleId, cmd, clientData);
    AppFrame::instance().SimpleInstrSend(moduleId, cmd, LuaSamePropertyObjectUtil::CopyLuaTableToObj(data),
                                         std::move(clientData), showLoading, duration);
}

void DescribeSending(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("SimpleInstrSend", &SimpleInstrSend, {0})
        .Named("moduleId", "cmd", "data", "clientData", "showLoading", "duration");
}

}  // namespace

void RegisterNetTypes() {
    RegisterScriptComponentTypes();
    RegisterLocalizationTypes();
    Extend<LuaManager, DescribeSending>();

    Register<SocketConnection>("GameFrameWork.Borvik.SocketConnection");
    Register<Socket>("GameFrameWork.Borvik.Socket");
    Register<SocketEvent>("GameFrameWork.Borvik.SocketEvent");
    Register<ProtocolEvent>("GameFrameWork.Borvik.ProtocolEvent");
    Register<ResponseType>("GameFrameWork.Borvik.ResponseType");
    Register<SocketStream>("GameFrameWork.Borvik.SocketStream");
    Register<SocketClientVO>("GameFrameWork.Borvik.SocketClientVO");
    Register<Request>("GameFrameWork.Borvik.Request");
    Register<Response>("GameFrameWork.Borvik.Response");
    Register<Instruction>("GameFrameWork.Instruction");
    Register<AppFrame>("GameFrameWork.AppFrame");
    Register<CommandBase>("GameFrameWork.CommandBase");
    Register<GameCommandBase>("GameCommandBase");
    Register<GameLuaCommand>("GameLuaCommand");
    Register<PingManager>("GameFrameWork.PingManager");
    Register<PingVO>("GameFrameWork.PingVO");
}

}  // namespace zorva::net
