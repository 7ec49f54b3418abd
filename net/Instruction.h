#pragma once

#include "base/Value.h"

namespace zorva::net {

/// Whether an instruction goes out to the server or came in from it.
struct InstructionType {
    static constexpr char TYPE_SEND[] = "0";
    static constexpr char TYPE_RESIVE[] = "1";
};

/// The part of a request that never goes on the wire, and comes back with its answer.
struct SocketClientVO : Object {
    static void Describe(TypeBuilder<SocketClientVO>& type);

    Value clientData;
    bool isShowLoading = false;
    int duration = 0;
    /// By the server clock, in milliseconds.
    double clientSendTime = 0;
};

/// One request or answer, as handlers see it. Shared.
struct Instruction : Object {
    static void Describe(TypeBuilder<Instruction>& type);

    Instruction(int mId, int key, Value serverData, std::string type, double sysTime, Value clientData,
                bool isShowLoading, int duration, std::string sName);

    SocketClientVO& Client() const { return Require(socketClientVO); }
    /// "<moduleId>_<cmd>", as messages and keys have it.
    std::string Address() const;

    int moduleId;
    int cmd;
    std::string type;
    /// When positive, a stamp for the server clock.
    double sysTime;
    bool sended = false;
    /// Outgoing: a table, list, record or SocketStream. Incoming: a Lua table, or a bool, number or text.
    Value serverData;
    std::shared_ptr<SocketClientVO> socketClientVO = std::make_shared<SocketClientVO>();
    std::string socketName;
    double requestServerTime = 0;
    double serverDoTime = 0;
    /// Whether the answer was read while the app was in the background.
    bool backType = false;
    /// Of the payload, after inflating.
    int byteLength = 0;
};

using InstructionPtr = std::shared_ptr<Instruction>;

std::string CommandAddress(int moduleId, int cmd);

}  // namespace zorva::net
