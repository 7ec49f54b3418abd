/*
 * Describes requests, answers and their client-side record to the type system, and fills a new
 * instruction. What the caller wants back with the answer goes into the separate client record,
 * and the rest into the instruction itself.
 */
#include "net/Instruction.h"

#include "base/TypeBuilder.h"

namespace zorva::net {

void SocketClientVO::Describe(TypeBuilder<SocketClientVO>& type) {
    type.Constructor<>()
        .Field("clientData", &SocketClientVO::clientData)
        .Field("isShowLoading", &SocketClientVO::isShowLoading)
        .Field("duration", &SocketClientVO::duration)
        .Field("clientSendTime", &SocketClientVO::clientSendTime);
}

void Instruction::Describe(TypeBuilder<Instruction>& type) {
    using Self = Instruction;
    // These types repeat the constructor's parameters in order, so the two must change together.
    // The `clientData` and `clientSendTime` properties have no storage in the instruction: they
    // read and write the record behind `Client()`.
    type.Constructor<int, int, Value, std::string, double, Value, bool, int, std::string>()
        .Field("moduleId", &Self::moduleId)
        .Field("cmd", &Self::cmd)
        .Field("type", &Self::type)
        .Field("sysTime", &Self::sysTime)
        .Field("sended", &Self::sended)
        .Field("serverData", &Self::serverData)
        .Field("socketClientVO", &Self::socketClientVO)
        .Field("socketName", &Self::socketName)
        .Field("requestServerTime", &Self::requestServerTime)
        .Field("serverDoTime", &Self::serverDoTime)
        .Field("backType", &Self::backType)
        .Field("byteLength", &Self::byteLength)
        .Property(
            "clientData", [](Self& self) { return self.Client().clientData; },
            [](Self& self, Value data) { self.Client().clientData = std::move(data); })
        .Property(
            "clientSendTime", [](Self& self) { return self.Client().clientSendTime; },
            [](Self& self, double time) { self.Client().clientSendTime = time; });
}

Instruction::Instruction(int mId, int key, Value serverData, std::string type, double sysTime, Value clientData,
                         bool isShowLoading, int duration, std::string sName)
    : moduleId(mId),
      cmd(key),
      type(std::move(type)),
      sysTime(sysTime),
      serverData(std::move(serverData)),
      socketName(std::move(sName)) {
    // The member's default initialiser has made this record before the body runs, so the pointer
    // is set here. `clientSendTime` stays 0 until a sender stamps it.
    socketClientVO->clientData = std::move(clientData);
    socketClientVO->isShowLoading = isShowLoading;
    socketClientVO->duration = duration;
}

std::string Instruction::Address() const {
    return CommandAddress(moduleId, cmd);
}

std::string CommandAddress(int moduleId, int cmd) {
    // The underscore keeps pairs apart: 1 and 23 give "1_23", 12 and 3 give "12_3".
    return fmt::format("{}_{}", moduleId, cmd);
}

}  // namespace zorva::net
