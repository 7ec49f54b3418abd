#pragma once

#include <sys/socket.h>

#include <optional>

#include "base/Value.h"

namespace zorva::net {

/// A call to the system's sockets failed.
struct SocketError : IoError {
    explicit SocketError(int code);

    int code;
};

/// An IPv4 or IPv6 address.
class IpAddress {
public:
    /// Blocks. Gives the addresses in the resolver's order; throws IoError when there are none.
    static std::vector<IpAddress> Resolve(const std::string& host);
    /// Throws IoError unless the text is a literal address.
    static IpAddress Parse(const std::string& literal);

    bool IsV6() const { return storage.ss_family == AF_INET6; }
    std::string ToString() const;
    IpAddress WithPort(int port) const;

    const sockaddr* Native() const { return reinterpret_cast<const sockaddr*>(&storage); }
    socklen_t Size() const { return size; }

private:
    static std::vector<IpAddress> LookUp(const std::string& host, int flags);

    sockaddr_storage storage{};
    socklen_t size = 0;
};

/// One TCP connection, shared by the threads that use it. Its descriptor closes only when the last of them lets go, so
/// that none can meet its number in other hands. Failures throw SocketError.
class Socket : public Object {
public:
    static void Describe(TypeBuilder<Socket>& type);

    /// Begins to connect.
    explicit Socket(const IpAddress& peer);
    ~Socket() override;

    /// Blocks until the connection is made, has failed or is shut down.
    void FinishConnect();
    /// Ends the connection, and with it every call that blocks on it.
    void Shutdown();
    bool Connected() const { return isConnected && !isShutDown; }

    /// These block, a send for 5 s at most, and give the number of bytes. A read of none means that the peer has
    /// closed.
    size_t Send(ByteSpan bytes);
    size_t Receive(std::span<uint8_t> buffer);

private:
    int descriptor;
    std::atomic<bool> isConnected = false;
    std::atomic<bool> isShutDown = false;
};

}  // namespace zorva::net
