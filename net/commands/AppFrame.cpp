/*
 * Routes instructions through two maps, one for each direction, keyed by module and then by
 * command. A request is built in `SimpleInstrSend`, looked up in `SendInstruction`, shown to its
 * send handler and then given to the connection. An answer enters at `SendSocketInstruction` and
 * ends at its receive handler. Both directions meet in `ProcessInstruction`, and handlers must be
 * registered before traffic for them arrives.
 */
#include "net/commands/AppFrame.h"

#include "base/TypeBuilder.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "net/socket/SocketConnection.h"
#include "runtime/ServerTimeManager.h"

namespace zorva::net {
namespace {

std::string UnknownCommand(const Instruction& instruction) {
    return fmt::format("没有注册该指令[{}]", instruction.Address());
}

}  // namespace

void AppFrame::Describe(TypeBuilder<AppFrame>& type) {
    type.StaticProperty("instance", &instance)
        .Method("InitGame", &AppFrame::InitGame)
        .Method("RegisterSender", &AppFrame::RegisterSender)
        .Named("moduleId", "cmd", "handler")
        .Method("RegisterReceiver", &AppFrame::RegisterReceiver)
        .Named("moduleId", "cmd", "handler")
        .Method("SimpleInstrSend", &AppFrame::SimpleInstrSend)
        .Named("moduleId", "cmd", "data", "clientData", "showLoading", "duration")
        .Method("SendInstruction", &AppFrame::SendInstruction)
        .Named("instruction")
        .Method("SendSocketInstruction", &AppFrame::SendSocketInstruction)
        .Named("instruction")
        .Method("ProcessInstruction", [](AppFrame&, SendHandler handler, Instruction& instruction) {
            // The bool result is dropped, so a caller through this binding gets nothing back.
            ProcessInstruction(std::move(handler), instruction);
        });
}

AppFrame& AppFrame::instance() {
    static AppFrame router;
    return router;
}

void AppFrame::InitGame() {
    _sendHandlerDic.Clear();
    _receiveHandlerDic.Clear();
}

void AppFrame::Register(Handlers& handlers, int moduleId, int cmd, SendHandler handler) {
    std::string place = LogHost::Current().CallingScript();
    // The new handler is in place before anything is logged, so the later registration wins. An
    // old entry whose handler is empty counts as none and is replaced silently.
    const Registration old = std::exchange(handlers[moduleId][cmd], {std::move(handler), place});
    if (!old.handler) return;
    std::string text = fmt::format("已经注册该指令【{}】", CommandAddress(moduleId, cmd));
    if (!old.place.empty() || !place.empty()) {
        const auto shown = [](const std::string& where) { return where.empty() ? "native code" : where; };
        text += fmt::format(", registered at {} and again at {}", shown(old.place), shown(place));
    }
    LogManager::instance().LogError(text);
}

// A null result means that nothing was registered for the pair. A non-null one may still point at
// an empty handler, so callers test both.
const AppFrame::SendHandler* AppFrame::Find(const Handlers& handlers, const Instruction& instruction) {
    const auto* commands = handlers.Find(instruction.moduleId);
    const Registration* registration = commands ? commands->Find(instruction.cmd) : nullptr;
    return registration ? &registration->handler : nullptr;
}

int AppFrame::SimpleInstrSend(int moduleId, int cmd, Value data, Value clientData, bool showLoading, int duration) {
    const auto instruction = std::make_shared<Instruction>(moduleId, cmd, std::move(data), InstructionType::TYPE_SEND,
                                                           0, std::move(clientData), showLoading, duration, "");
    // Stamped before the send handler runs, so the handler already sees the time. `sysTime` is 0
    // here, which keeps an outgoing request from setting the server clock.
    instruction->Client().clientSendTime = ServerTimeManager::instance().curTime();
    SendInstruction(*instruction);
    return 0;
}

void AppFrame::SendInstruction(Instruction& instruction) {
    if (!_sendHandlerDic.Contains(instruction.moduleId))
        return LogManager::instance().LogError(fmt::format("没有注册该模块[{}]", instruction.moduleId));
    const SendHandler* handler = Find(_sendHandlerDic, instruction);
    if (!handler) throw ArgumentError(UnknownCommand(instruction));
    // An entry with an empty handler gives false, and then nothing is sent.
    if (ProcessInstruction(*handler, instruction)) SocketConnection::instance().SendMsg(instruction);
}

void AppFrame::SendSocketInstruction(Instruction& instruction) {
    const SendHandler* handler = Find(_receiveHandlerDic, instruction);
    if (!handler) return;
    // A pair registered with an empty handler gets a warning here, before `ProcessInstruction`
    // could log it as an error.
    if (!*handler) return LogManager::instance().LogWarning(UnknownCommand(instruction));
    ProcessInstruction(*handler, instruction);
}

// The handler is taken by value because it may register its command again or call `InitGame` while
// it runs, which would destroy the map entry it came from.
bool AppFrame::ProcessInstruction(SendHandler handler, Instruction& instruction) {
    if (!handler) {
        LogManager::instance().LogError(UnknownCommand(instruction));
        return false;
    }
    // The clock is set before the handler runs, so a handler that reads the server time gets the
    // one this instruction brought.
    if (instruction.sysTime > 0) ServerTimeManager::instance().UpdateTime(instruction.sysTime);
    handler(&instruction);
    return true;
}

}  // namespace zorva::net
