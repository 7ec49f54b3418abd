#pragma once

#include "net/commands/AppFrame.h"

namespace zorva::net {

/// Stands for one module of the server, and registers its commands with the router. Shared: the router keeps a module
/// alive after the scripts have let go of it.
class CommandBase : public Object {
public:
    using SendHandler = AppFrame::SendHandler;

    static void Describe(TypeBuilder<CommandBase>& type);

    explicit CommandBase(int moduleId) : _moduleId(moduleId) {}

    /// The module's default handler stands in for a missing one.
    virtual void RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt,
                                 SendHandler sendHandler);

    // Lists that scripts keep here for a command; native code does not read them.
    void SetCustomDecompress(int cmd, ListPtr marks, ListPtr parms);
    static ListPtr getCustomDecompress(int moduleId, int cmd);
    static ListPtr customDecompressMarks(int moduleId, int cmd);

protected:
    virtual void DefaultSendHandler(Instruction& /*instruction*/) {}
    virtual void DefaultReceiveHandler(Instruction& /*instruction*/) {}

    const int _moduleId;

private:
    SendHandler Bound(void (CommandBase::*handler)(Instruction&));
};

/// The place for native command modules, which start-up calls once the scripts run. All of today's are scripts.
struct CommandRegister {
    static void Register() {}
};

}  // namespace zorva::net
