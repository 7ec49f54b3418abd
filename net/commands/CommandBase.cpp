/*
 * Registers a module's commands with the router, filling each missing handler with a bound
 * default, and keeps two tables of per-command lists for scripts. The tables belong to the process
 * and not to a module object, so the static getters need only the two numbers.
 */
#include "net/commands/CommandBase.h"

#include "base/TypeBuilder.h"

namespace zorva::net {
namespace {

Table _customDecompressParms;
Table _customDecompressMarks;

}  // namespace

void CommandBase::Describe(TypeBuilder<CommandBase>& type) {
    type.Method("SetCustomDecompress", &CommandBase::SetCustomDecompress)
        .StaticMethod("getCustomDecompress", &getCustomDecompress)
        .StaticMethod("customDecompressMarks", &customDecompressMarks);
}

void CommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string&, SendHandler sendHandler) {
    // Both directions are registered even when the caller gives no handler, so the router finds an
    // entry for either.
    AppFrame::instance().RegisterSender(_moduleId, cmd,
                                        sendHandler ? sendHandler : Bound(&CommandBase::DefaultSendHandler));
    AppFrame::instance().RegisterReceiver(_moduleId, cmd,
                                          receiveHandler ? receiveHandler : Bound(&CommandBase::DefaultReceiveHandler));
}

CommandBase::SendHandler CommandBase::Bound(void (CommandBase::*handler)(Instruction&)) {
    // The captured shared pointer keeps the module alive while the router holds the callback.
    // Calling through a pointer to a virtual member still picks the override, so a derived
    // module's default handler runs.
    return [self = SharedFrom(this), handler](Instruction& instruction) { (Require(self).*handler)(instruction); };
}

void CommandBase::SetCustomDecompress(int cmd, ListPtr marks, ListPtr parms) {
    _customDecompressMarks.Set(CommandAddress(_moduleId, cmd), std::move(marks));
    _customDecompressParms.Set(CommandAddress(_moduleId, cmd), std::move(parms));
}

ListPtr CommandBase::getCustomDecompress(int moduleId, int cmd) {
    return _customDecompressParms.Get(CommandAddress(moduleId, cmd)).AsList();
}

ListPtr CommandBase::customDecompressMarks(int moduleId, int cmd) {
    return _customDecompressMarks.Get(CommandAddress(moduleId, cmd)).AsList();
}

}  // namespace zorva::net
