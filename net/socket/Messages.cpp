/*
 * Registers the connection's message types with TypeBuilder, which gives scripts their fields,
 * methods and constants, and clears a Response before it is pooled for reuse.
 */
#include "net/socket/Messages.h"

#include "base/TypeBuilder.h"

namespace zorva::net {

void Request::Describe(TypeBuilder<Request>& type) {
    type.Constructor<>()
        .Field("sn", &Request::sn)
        .Field("dest", &Request::dest)
        .Field("cmd", &Request::cmd)
        .Field("value", &Request::value);
}

// The request's record and the byte counts are not registered: they serve the connection's own
// bookkeeping. A response whose isPool is false is not taken back by SharedPool.
void Response::Describe(TypeBuilder<Response>& type) {
    type.Constructor<>()
        .Field("dest", &Response::dest)
        .Field("cmd", &Response::cmd)
        .Field("sn", &Response::sn)
        .Field("stateCode", &Response::stateCode)
        .Field("instruction", &Response::instruction)
        .Field("isPool", &Response::isPool)
        .Method("Dispose", &Response::Dispose);
}

// SharedPool::AddVO calls this once nobody else holds the response. Dropping the two pointers
// keeps an idle response from holding on to an old answer or request. SocketConnection must have
// added builtBytes to its total before, as it is zeroed here.
void Response::Dispose() {
    instruction = nullptr;
    client = nullptr;
    dest = cmd = sn = 0;
    decodedBytes = 0;
    builtBytes = 0;
}

void SocketEvent::Describe(TypeBuilder<SocketEvent>& type) {
    // Takes the type alone, so an event constructed this way starts with errorCodeId 0.
    type.Constructor<std::string>()
        .Field("type", &SocketEvent::type)
        .Field("errorCodeId", &SocketEvent::errorCodeId)
        .Field("param", &SocketEvent::param)
        .Method("IsDisconnect", &SocketEvent::IsDisconnect);
    // Each of these constants has its own name as its text, so one string serves as both.
    for (const char* name : {CONNECT, CONNECT_FAIL, RE_CONECT_FAIL, DISCONNECT, SEND_ERROR}) type.Constant(name, name);
    type.Constant("SOCKET_ERROR_CONNECT_CHECK", SOCKET_ERROR_CONNECT_CHECK)
        .Constant("SOCKET_ERROR_RESPONSE_ERROR", SOCKET_ERROR_RESPONSE_ERROR)
        .Constant("SOCKET_ERROR_SEND_ERROR", SOCKET_ERROR_SEND_ERROR)
        .Constant("SOCKET_ERROR_RECEIVE_UNCATCH_ERROR", SOCKET_ERROR_RECEIVE_UNCATCH_ERROR)
        .Constant("SOCKET_ERROR_SYSTEM_DISCONNECT", SOCKET_ERROR_SYSTEM_DISCONNECT)
        .Constant("SOCKET_SEND_LENGTH_NOT_FIT", SOCKET_SEND_LENGTH_NOT_FIT)
        .Constant("SOCKET_CONNECT_GET_DNS_FAIL", SOCKET_CONNECT_GET_DNS_FAIL)
        .Constant("SOCKET_BACK_TYPE_TIME_OUT", SOCKET_BACK_TYPE_TIME_OUT)
        .Constant("SOCKET_SEND_CHECK_STOP", SOCKET_SEND_CHECK_STOP)
        .Constant("SOCKET_RECEIVE_ZERO_LENGTH", SOCKET_RECEIVE_ZERO_LENGTH)
        .Constant("SOCKET_SEND_THREAD_ERROR", SOCKET_SEND_THREAD_ERROR)
        .Constant("SOCKET_RECEIVE_THREAD_ERROR", SOCKET_RECEIVE_THREAD_ERROR);
    // Only scripts use these.
    type.Constant("SOCKET_ERROR_CHECK_SOCKET_RESPONSE", -1005)
        .Constant("SOCKET_ERROR_LONG_TIME_NO_RECEIVE", -1006)
        .Constant("SOCKET_THREAD_ERROR", -10012)
        .Constant("HTTP_TIME_OUT_ERROR_VERSION_TIME", "-9")
        .Constant("HTTP_NET_DNS_ERROR_VERSION_TIME", "-10")
        .Constant("HTTP_NET_DNS_ERROR_VERSION_TXT", "-11")
        .Constant("HTTP_NEW_DNS_ERROR_CSVERSION_TIME", "-12");
}

// The constructor takes all four values because the members are const. An event that is kept also
// holds its response, and so keeps it out of the pool.
void ProtocolEvent::Describe(TypeBuilder<ProtocolEvent>& type) {
    type.Constructor<std::string, int, std::string, std::shared_ptr<Response>>()
        .Constant("PROTOCOL_STATE_ERROR", PROTOCOL_STATE_ERROR)
        .Field("type", &ProtocolEvent::type)
        .Field("state", &ProtocolEvent::state)
        .Field("errorDesc", &ProtocolEvent::errorDesc)
        .Field("response", &ProtocolEvent::response);
}

}  // namespace zorva::net
