/*
 * Runs a small HTTP server over plain sockets, whose answers can also be cut short, slow, endless
 * or absent. The acceptor thread starts a thread for each connection, which reads one request,
 * records it, picks its answer and sends it, then ends the connection. The handlers and the
 * recorded requests are shared between these threads and the test, under one lock. Stopping works
 * by shutting sockets down, which wakes the threads that block on them.
 */
#include "tests/engine/support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stop_token>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::testing {
namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";

/// False when the peer has gone or the socket was shut down.
bool ReceiveMore(int connection, std::string& text) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    // Zero means that the peer closed its side, and a negative count is an error; both end the
    // reading.
    if (count > 0) text.append(buffer, count);
    return count > 0;
}

std::optional<HttpServer::Request> Receive(int connection) {
    std::string text;
    while (!Contains(text, EndOfHead)) {
        if (!ReceiveMore(connection, text)) return std::nullopt;
    }
    const size_t headLength = text.find(EndOfHead);
    const std::vector<std::string> lines = Split(text.substr(0, headLength), "\r\n");
    const std::vector<std::string> words = Split(lines.front(), ' ');
    // A request line has three parts, as in "GET /a?b=1 HTTP/1.1".
    if (words.size() != 3) return std::nullopt;

    // The last read may have gone past the blank line, so what follows the head already belongs to
    // the body.
    HttpServer::Request request{words[0], words[1], words[2], {}, text.substr(headLength + EndOfHead.size())};
    size_t bodyLength = 0;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::string name = ToLower(line.substr(0, line.find(':')));
        request.headers[name] = Trim(line.substr(line.find(':') + 1));
        if (name == "content-length") bodyLength = ParseInt64(request.headers[name]);
    }
    while (request.body.size() < bodyLength) {
        if (!ReceiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

void Send(int connection, const HttpServer::Response& response) {
    std::string text = fmt::format("HTTP/1.1 {} Answer\r\nConnection: close", response.status);
    // The length is that of the full body even when `bytesSent` cuts it: a body of 10 bytes with
    // `bytesSent` 4 announces 10 and sends 4.
    if (response.hasContentLength) text += fmt::format("\r\nContent-Length: {}", response.body.size());
    for (const auto& [name, value] : response.headers) text += fmt::format("\r\n{}: {}", name, value);
    text.append(EndOfHead).append(response.start).append(response.body, 0, response.bytesSent);
    if (response.dripMilliseconds > 0) {
        for (const char byte : text) {
            std::this_thread::sleep_for(std::chrono::milliseconds(response.dripMilliseconds));
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which
            // by default ends the whole test process.
            if (send(connection, &byte, 1, MSG_NOSIGNAL) < 0) return;
        }
        return;
    }
    if (send(connection, text.data(), text.size(), MSG_NOSIGNAL) < 0 || !response.isEndless) return;
    // An empty body ends this at once; sending nothing would otherwise succeed forever.
    while (!response.body.empty() && send(connection, response.body.data(), response.body.size(), MSG_NOSIGNAL) >= 0) {
    }
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, which `getsockname` then reads back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw IoError("The test server can't listen");
    }
    port = ntohs(address.sin_port);
    acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

HttpServer::~HttpServer() {
    // Assigning an empty thread requests the stop and joins. The listener is closed after that, so
    // that the acceptor never uses a descriptor that has been closed or given to something else.
    acceptor = {};
    close(listener);
}

std::string HttpServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void HttpServer::Serve(std::string path, Response response) {
    Handle(std::move(path), [response = std::move(response)](const Request&) { return response; });
}

void HttpServer::Handle(std::string path, Handler handler) {
    const std::lock_guard guard(lock);
    handlers[std::move(path)] = std::move(handler);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::lock_guard guard(lock);
    return requests;
}

void HttpServer::Accept(const std::stop_token& stop) {
    // Wakes an `accept4` that is waiting, which then fails, and the loop sees the stop request.
    // The conversations are declared later and so are destroyed first: each is told to stop and
    // joined before this function returns.
    const std::stop_callback interrupt(stop, [this] { shutdown(listener, SHUT_RDWR); });
    std::vector<std::jthread> conversations;
    while (!stop.stop_requested()) {
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        conversations.emplace_back([this, connection](const std::stop_token& end) {
            // The stop callback lives inside `Converse`, so it is gone before the descriptor is
            // closed and can't shut down another connection that reuses the number.
            Converse(connection, end);
            close(connection);
        });
    }
}

void HttpServer::Converse(int connection, const std::stop_token& stop) {
    const std::stop_callback interrupt(stop, [connection] { shutdown(connection, SHUT_RDWR); });
    const std::optional<Request> request = Receive(connection);
    if (!request) return;

    const Response response = Answer(*request);
    if (!response.isSilent) Send(connection, response);
    std::string ignored;
    // Reads and drops input to hold the connection open until the client leaves or the server
    // stops.
    while ((response.hangs || response.isSilent) && ReceiveMore(connection, ignored)) {
    }
}

HttpServer::Response HttpServer::Answer(const Request& request) {
    std::unique_lock guard(lock);
    requests.push_back(request);
    auto found = handlers.find(request.Path());
    if (found == handlers.end()) found = handlers.find("");
    if (found == handlers.end()) return {.status = 404};
    // The copy lets the handler run without the lock. It may then take its time, or call `Serve`
    // or `Requests`, which would deadlock on a mutex that this thread still held.
    const Handler handler = found->second;
    guard.unlock();
    return handler(request);
}

}  // namespace zorva::testing
