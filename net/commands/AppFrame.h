#pragma once

#include "base/Callback.h"
#include "net/Instruction.h"

namespace zorva::net {

/// The switchboard between command modules and the connection: one handler each way for each module and command.
/// Main thread only.
class AppFrame : public Object {
public:
    /// Is called with the instruction.
    using SendHandler = Callback;

    static void Describe(TypeBuilder<AppFrame>& type);
    static AppFrame& instance();

    /// Drops every registration.
    void InitGame();
    // Replacing a handler is logged as an error, with the scripts' lines that registered both.
    void RegisterSender(int moduleId, int cmd, SendHandler handler) {
        Register(_sendHandlerDic, moduleId, cmd, std::move(handler));
    }
    void RegisterReceiver(int moduleId, int cmd, SendHandler handler) {
        Register(_receiveHandlerDic, moduleId, cmd, std::move(handler));
    }

    /// Always gives 0.
    int SimpleInstrSend(int moduleId, int cmd, Value data, Value clientData, bool showLoading, int duration);
    /// Runs the send handler, which may still change the instruction, then sends it. An unknown module is logged; an
    /// unknown command of a known one throws.
    void SendInstruction(Instruction& instruction);
    /// Runs the receive handler; an answer that nobody registered for is dropped.
    void SendSocketInstruction(Instruction& instruction);
    /// Gives false, and logs, when there is no handler.
    static bool ProcessInstruction(SendHandler handler, Instruction& instruction);

private:
    struct Registration {
        SendHandler handler;
        /// The script's file and line that registered it; empty for native code.
        std::string place;
    };
    using Handlers = OrderedMap<int, OrderedMap<int, Registration>>;

    static const SendHandler* Find(const Handlers& handlers, const Instruction& instruction);

    static void Register(Handlers& handlers, int moduleId, int cmd, SendHandler handler);

    Handlers _sendHandlerDic;
    Handlers _receiveHandlerDic;
};

}  // namespace zorva::net
