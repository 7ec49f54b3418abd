#pragma once

#include "net/Instruction.h"

// What the connection sends, receives and reports. All are shared, and used by one thread at a time.
namespace zorva::net {

/// A command to send: its serial number, destination, command code and body.
struct Request : Object {
    static void Describe(TypeBuilder<Request>& type);

    int sn = -1;
    int dest = 0;
    int cmd = 0;
    Value value;
};

/// A reply or a push from the server: its command, result and body.
struct Response : Object {
    static void Describe(TypeBuilder<Response>& type);

    void Dispose();

    int dest = 0;
    int cmd = 0;
    int sn = 0;
    int8_t stateCode = 0;
    /// Only for success and maintenance.
    InstructionPtr instruction;
    bool isPool = true;
    /// The request's record. Scripts may still hold it, so only the main thread copies it into the instruction.
    std::shared_ptr<SocketClientVO> client;
    /// What decoding its payload builds for the scripts, counted when it is read.
    size_t decodedBytes = 0;
    /// What decoding it built, measured as it was decoded.
    size_t builtBytes = 0;
    /// What it counts for in the queue of received items (NetSettings::maxQueuedBytes) while it waits there.
    size_t queuedBytes = 0;
};

/// The connection came up, could not be made, or ended.
struct SocketEvent : Object {
    static void Describe(TypeBuilder<SocketEvent>& type);

    static constexpr char CONNECT[] = "CONNECT";
    static constexpr char CONNECT_FAIL[] = "CONNECT_FAIL";
    static constexpr char RE_CONECT_FAIL[] = "RE_CONECT_FAIL";
    static constexpr char DISCONNECT[] = "DISCONNECT";
    static constexpr char SEND_ERROR[] = "SEND_ERROR";

    // The client's own error ids are negative; the system's error numbers are positive.
    static constexpr int SOCKET_ERROR_CONNECT_CHECK = -1001;
    static constexpr int SOCKET_ERROR_RESPONSE_ERROR = -1002;
    static constexpr int SOCKET_ERROR_SEND_ERROR = -1003;
    static constexpr int SOCKET_ERROR_RECEIVE_UNCATCH_ERROR = -1004;
    static constexpr int SOCKET_ERROR_SYSTEM_DISCONNECT = -1007;
    static constexpr int SOCKET_SEND_LENGTH_NOT_FIT = -1008;
    static constexpr int SOCKET_CONNECT_GET_DNS_FAIL = -1009;
    static constexpr int SOCKET_BACK_TYPE_TIME_OUT = -10010;
    static constexpr int SOCKET_SEND_CHECK_STOP = -10011;
    static constexpr int SOCKET_RECEIVE_ZERO_LENGTH = -10013;
    static constexpr int SOCKET_SEND_THREAD_ERROR = -10000;
    static constexpr int SOCKET_RECEIVE_THREAD_ERROR = -20000;

    explicit SocketEvent(std::string type, int errorCodeId = 0) : type(std::move(type)), errorCodeId(errorCodeId) {}

    bool IsDisconnect() const {
        return type == DISCONNECT || type == CONNECT_FAIL || type == SEND_ERROR || type == RE_CONECT_FAIL;
    }

    const std::string type;
    int errorCodeId;
    /// For the scripts' own use.
    Value param;
};

/// An answer with an error state.
struct ProtocolEvent : Object {
    static void Describe(TypeBuilder<ProtocolEvent>& type);

    static constexpr char PROTOCOL_STATE_ERROR[] = "PROTOCOL_STATE_ERROR";

    ProtocolEvent(std::string type, int state, std::string errorDesc, std::shared_ptr<Response> resp)
        : type(std::move(type)), state(state), errorDesc(std::move(errorDesc)), response(std::move(resp)) {}

    const std::string type;
    const int state;
    const std::string errorDesc;
    const std::shared_ptr<Response> response;
    /// What it counts for in the queue of received items while it waits there, as its answer did before.
    size_t queuedBytes = 0;
};

}  // namespace zorva::net
