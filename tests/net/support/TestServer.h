#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "net/socket/Socket.h"
#include "tests/net/support/ResponseBytes.h"

namespace zorva::testing {

/// A loopback port that refuses connections until it listens, and the server's end of the last one accepted.
class TestServer {
public:
    explicit TestServer(const std::string& host = "127.0.0.1")
        : address(net::IpAddress::Parse(host)), listener(socket(address.Native()->sa_family, SOCK_STREAM, 0)) {
        EXPECT_EQ(bind(listener, address.Native(), address.Size()), 0);
    }
    ~TestServer() {
        Close();
        close(listener);
    }

    int Port() const {
        sockaddr_storage bound;
        socklen_t size = sizeof bound;
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
        return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }
    void Listen() { listen(listener, 8); }
    void Accept() {
        Close();
        peer = accept(listener, nullptr, nullptr);
    }
    void Close() {
        if (peer >= 0) close(std::exchange(peer, -1));
    }
    std::string Read(size_t size) {
        std::string bytes(size, '\0');
        EXPECT_EQ(recv(peer, bytes.data(), size, MSG_WAITALL), static_cast<ssize_t>(size));
        return bytes;
    }
    void Write(std::string_view bytes, size_t piece = SIZE_MAX) {
        for (; !bytes.empty(); bytes.remove_prefix(std::min(piece, bytes.size()))) {
            if (send(peer, bytes.data(), std::min(piece, bytes.size()), MSG_NOSIGNAL) < 0) return;
        }
    }
    void Answer(const ResponseBytes& frame) { Write(std::string(frame)); }

    /// Keeps the send buffer small and unable to grow, so that the sends stop soon after the peer stops reading.
    void KeepSendBufferSmall() { setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &smallSendBuffer, sizeof smallSendBuffer); }

    /// Sends `head` and then zeros, through a small send buffer, until the peer stops taking them, `most` bytes are
    /// sent, or a send waits for 5 s. Gives how many it sent.
    size_t Flood(std::string_view head, size_t most) {
        const timeval wait{.tv_sec = 5, .tv_usec = 0};
        KeepSendBufferSmall();
        setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        const std::string zeros(smallSendBuffer, '\0');
        size_t sent = 0;
        for (std::string_view rest = head; sent < most; rest = zeros) {
            const ssize_t count = send(peer, rest.data(), std::min(rest.size(), most - sent), MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += static_cast<size_t>(count);
        }
        return sent;
    }

private:
    static constexpr int smallSendBuffer = 16 << 10;
    net::IpAddress address;
    int listener;
    int peer = -1;
};

}  // namespace zorva::testing
