/*
 * Wraps the system's stream sockets and address lookup in types that throw where the system calls
 * return error codes. An IpAddress comes out of LookUp and gets its port from WithPort. A Socket
 * made from it only begins to connect, on a non-blocking descriptor; FinishConnect waits for the
 * outcome and makes the descriptor blocking, which Send and Receive rely on. Shutdown leaves the
 * descriptor open, and the destructor closes it.
 */
#include "net/socket/Socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <system_error>

#include "base/TypeBuilder.h"

namespace zorva::net {
namespace {

template <class Option>
void SetOption(int descriptor, int level, int name, Option option) {
    setsockopt(descriptor, level, name, &option, sizeof option);
}

template <class Call>
size_t Retrying(Call call) {
    while (true) {
        if (const ssize_t result = call(); result >= 0) return result;
        // An interrupted call starts over. On a blocking descriptor EAGAIN means that the send
        // timeout ran out, so it is reported as ETIMEDOUT.
        if (errno != EINTR) throw SocketError(errno == EAGAIN ? ETIMEDOUT : errno);
    }
}

}  // namespace

SocketError::SocketError(int code) : IoError(std::generic_category().message(code)), code(code) {}

std::vector<IpAddress> IpAddress::Resolve(const std::string& host) {
    return LookUp(host, 0);
}

IpAddress IpAddress::Parse(const std::string& literal) {
    return LookUp(literal, AI_NUMERICHOST).at(0);
}

std::vector<IpAddress> IpAddress::LookUp(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), nullptr, &hints, &found))
        Throw<IoError>("{}: {}", host, gai_strerror(failure));
    // Frees the resolver's list on every way out, also when growing the vector throws.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);

    std::vector<IpAddress> addresses;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        IpAddress& address = addresses.emplace_back();
        std::memcpy(&address.storage, each->ai_addr, address.size = each->ai_addrlen);
    }
    return addresses;
}

std::string IpAddress::ToString() const {
    char text[NI_MAXHOST] = "";
    getnameinfo(Native(), size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

IpAddress IpAddress::WithPort(int port) const {
    if (!std::in_range<uint16_t>(port)) Throw<ArgumentError>("{} is not a port", port);
    // The port lies at the same offset for IPv4 and IPv6, so one copy serves both families.
    static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
    const uint16_t wirePort = htons(static_cast<uint16_t>(port));
    IpAddress address = *this;
    std::memcpy(reinterpret_cast<char*>(&address.storage) + offsetof(sockaddr_in, sin_port), &wirePort,
                sizeof wirePort);
    return address;
}

void Socket::Describe(TypeBuilder<Socket>& type) {
    type.Property("Connected", &Socket::Connected);
}

Socket::Socket(const IpAddress& peer)
    : descriptor(socket(peer.Native()->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (descriptor < 0) throw SocketError(errno);
    constexpr int bufferSize = 65000;
    SetOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(descriptor, SOL_SOCKET, SO_SNDBUF, bufferSize);
    SetOption(descriptor, SOL_SOCKET, SO_RCVBUF, bufferSize);
    SetOption(descriptor, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = 5});

    if (connect(descriptor, peer.Native(), peer.Size()) == 0 || errno == EINPROGRESS) return;
    // Taken before close, which may overwrite errno. The close is needed here because no
    // destructor runs for an object whose constructor throws.
    const SocketError error(errno);
    close(descriptor);
    throw error;
}

Socket::~Socket() {
    close(descriptor);
}

void Socket::FinishConnect() {
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    Retrying([&] { return poll(&writable, 1, -1); });

    // A descriptor also turns ready when connecting has failed, so SO_ERROR has to tell the two
    // outcomes apart.
    int failure = 0;
    socklen_t size = sizeof failure;
    getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &size);
    if (failure) throw SocketError(failure);
    // With O_NONBLOCK left on, Send and Receive would fail at once with EAGAIN instead of waiting.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    isConnected = true;
}

void Socket::Shutdown() {
    isShutDown = true;
    shutdown(descriptor, SHUT_RDWR);
}

size_t Socket::Send(ByteSpan bytes) {
    // MSG_NOSIGNAL makes a closed peer an EPIPE error, thrown as SocketError, instead of a SIGPIPE
    // that would by default end the process. Fewer bytes than given may be sent, so the caller has
    // to look at the count.
    return Retrying([&] { return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}

size_t Socket::Receive(std::span<uint8_t> buffer) {
    return Retrying([&] { return recv(descriptor, buffer.data(), buffer.size(), 0); });
}

}  // namespace zorva::net
