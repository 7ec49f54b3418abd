#include "battle/verifier/HttpListener.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/buffer_ref.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <thread>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "battle/verifier/WorkerPool.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;

tcp::acceptor Bind(asio::io_context& io, const std::string& ip, const std::string& port) {
    const int32_t number = TryParseInt32(port).value_or(-1);
    if (ip.empty() || !std::in_range<uint16_t>(number)) {
        Throw<ArgumentError>("Cannot listen on \"{}:{}\": it needs an ip and a port from 0 to 65535", ip, port);
    }
    try {
        const auto found = tcp::resolver(io).resolve(ip, std::to_string(number), tcp::resolver::numeric_service);
        return {io, found.begin()->endpoint()};
    } catch (const boost::system::system_error& error) {
        Throw<IoError>("Cannot listen on \"{}:{}\": {}", ip, port, error.code().message());
    }
}

}  // namespace

/// The socket, the threads and the count of requests in memory. Used on the listener's thread, unless it says
/// otherwise.
class HttpListener::Service {
public:
    Service(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
            HttpLimits limits, BodyCost cost);
    ~Service();

    /// Lets the connection read its body, now or when its reservation fits. It calls `Release` with what it then holds
    /// when that request is done.
    void Admit(std::shared_ptr<Connection> connection, uint64_t reservation);
    /// For a body that has been read: what it holds instead of what had been reserved for it.
    void Resize(uint64_t reservation, uint64_t cost);
    void Release(uint64_t reservation);
    /// On a worker.
    std::optional<std::string> Answer(const HttpRequest& request) const;

    const HttpLimits limits;
    const BodyCost cost;
    /// Open ones. Any thread may end a connection, up to the end of `io`.
    std::atomic<size_t> connections = 0;
    asio::io_context io;  // Before everything that holds a socket.
    tcp::acceptor acceptor;
    const uint16_t boundPort;
    WorkerPool workers;

private:
    /// A request whose header has been read and whose body waits for room.
    struct Waiter {
        std::shared_ptr<Connection> connection;
        uint64_t reservation = 0;
        std::chrono::steady_clock::time_point since;
    };

    void Accept();
    void AcceptLater();
    void AdmitWaiting();

    const Handler handler;
    asio::steady_timer acceptPause{io};
    size_t admitted = 0;
    /// What the admitted requests have reserved.
    uint64_t reserved = 0;
    std::deque<Waiter> waiting;
    bool admitting = false;
    std::thread thread;
};

/// One client, one request at a time. Its pending step owns it, so it closes when a step starts no other.
class HttpListener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Service& service, tcp::socket socket)
        : service(service), stream(std::move(socket)), buffer(service.limits.headerBytes) {
        buffer.reserve(buffer.max_size() / 4);  // Its capacity is the size of a read.
        ++service.connections;
    }
    ~Connection() { --service.connections; }

    /// The whole header must fit the buffer. The parser's own limit does not count the fields that it has already
    /// taken, so it would let a header that comes in pieces grow without end.
    void ReadHeader() {
        stream.expires_after(service.limits.timeout);
        asio::async_read_until(stream, beast::ref(buffer), "\r\n\r\n", Then(&Connection::OnHeader));
    }

    /// What the body may take, at most the whole budget; none for a body that will be refused unread.
    uint64_t Reservation() const {
        const HttpLimits& limits = service.limits;
        const auto length = parser->content_length();
        if (length && (*length > limits.bodyBytes || *length > limits.memoryBytes)) return 0;
        if (parser->is_done()) return std::min(service.cost.bound(0), limits.memoryBytes);  // It has no body.
        // A body in chunks grows by doubling, to twice the limit at most.
        const uint64_t most =
            length ? service.cost.bound(*length) : service.cost.bound(limits.bodyBytes) + 2 * limits.bodyBytes;
        return std::min(most, limits.memoryBytes);
    }

    void BeginBody(uint64_t reserved) {
        reservation = reserved;
        if (parser->content_length().value_or(0) > service.limits.bodyBytes) return OnBody(http::error::body_limit);
        if (const auto length = parser->content_length(); length && *length > service.limits.memoryBytes) {
            return Refuse(*length);
        }
        parser->body_limit(service.limits.bodyBytes);
        stream.expires_after(service.limits.timeout);
        if (!beast::iequals(parser->get()[http::field::expect], "100-continue")) return ReadBody({});

        static constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream, asio::buffer(goOn), Then(&Connection::ReadBody));
    }

private:
    std::function<void(error_code, size_t)> Then(void (Connection::*step)(error_code)) {
        return [self = shared_from_this(), step](error_code error, size_t) { (*self.*step)(error); };
    }

    bool ParseHeader() {
        parser.emplace();
        parser->header_limit(service.limits.headerBytes);
        parser->body_limit(UINT64_MAX);  // Checked with the body, so that the handler learns of the request.
        error_code error;
        buffer.consume(parser->put(buffer.data(), error));
        return !error && parser->is_header_done();
    }

    void OnHeader(error_code error) {
        if (error || !ParseHeader()) return;
        const auto& header = parser->get();
        request = {.isPost = header.method() == http::verb::post};
        if (const auto [first, end] = header.equal_range("Ext"); first != end) request.ext.emplace(first->value());
        service.Admit(shared_from_this(), Reservation());
    }

    void ReadBody(error_code error) {
        if (error) return OnBody(error);
        http::async_read(stream, buffer, *parser, Then(&Connection::OnBody));
    }

    void OnBody(error_code error) {
        request.body = std::move(parser->get().body());
        if (error) {
            request.bodyError = error.message();
        } else if (const uint64_t cost = service.cost.of(request.body) + request.body.capacity() - request.body.size();
                   cost > service.limits.memoryBytes) {
            return Refuse(cost);
        } else {
            service.Resize(std::exchange(reservation, cost), cost);
        }
        Hand();
    }

    /// A body that would take more than all the memory that requests may take.
    void Refuse(uint64_t cost) {
        request.body = {};
        request.bodyError = fmt::format("The body would take {} MiB of memory, more than the {} MiB of all requests",
                                        (cost + (1 << 20) - 1) >> 20, service.limits.memoryBytes >> 20);
        service.Resize(std::exchange(reservation, 0), 0);
        Hand();
    }

    void Hand() {
        service.workers.Post([self = shared_from_this()]() mutable {
            asio::io_context& io = self->service.io;
            std::optional<std::string> reply = self->service.Answer(self->request);
            asio::post(io, [self = std::move(self), reply = std::move(reply)] { self->OnAnswer(reply); });
        });
    }

    void OnAnswer(const std::optional<std::string>& reply) {
        if (reply && !request.bodyError) ReposneHandler(*reply);
        request = {};
        service.Release(std::exchange(reservation, 0));
    }

    void ReposneHandler(const std::string& text) {
        const auto& header = parser->get();
        response = {http::status::ok, header.version()};
        response.reason("Status OK");
        response.set(http::field::content_type, "text/hmtl");  // Spelled as the game servers know it.
        response.content_length(text.size());
        response.keep_alive(header.keep_alive());
        if (header.method() != http::verb::head) response.body() = text;
        stream.expires_after(service.limits.timeout);
        http::async_write(stream, response, Then(&Connection::OnReplySent));
    }

    void OnReplySent(error_code error) {
        if (error) return ConsoleLog::LogWarning("The reply could not be sent: " + error.message());
        if (response.keep_alive()) ReadHeader();
    }

    Service& service;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::vector_body<uint8_t>>> parser;
    HttpRequest request;
    /// What the request in hand has reserved of the budget.
    uint64_t reservation = 0;
    http::response<http::string_body> response;
};

HttpListener::Service::Service(const std::string& ip, const std::string& port, Handler handler,
                               FailureHandler onFailure, HttpLimits limits, BodyCost cost)
    : limits(limits),
      cost(std::move(cost)),
      acceptor(Bind(io, ip, port)),
      boundPort(acceptor.local_endpoint().port()),
      workers(limits.workers > 0 ? limits.workers : std::max(1u, std::thread::hardware_concurrency())),
      handler(std::move(handler)) {
    Accept();
    thread = std::thread([this, onFailure = std::move(onFailure)] {
        try {
            io.run();
        } catch (const std::exception& error) {
            onFailure(error);
        }
    });
}

HttpListener::Service::~Service() {
    workers.Stop();
    asio::post(io, [this] { io.stop(); });  // Behind the last replies.
    thread.join();
}

void HttpListener::Service::Accept() {
    if (connections >= limits.connections) return AcceptLater();
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error) return AcceptLater();  // Out of file descriptors, most likely: some connection will end.
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(*this, std::move(socket))->ReadHeader();
        Accept();
    });
}

void HttpListener::Service::AcceptLater() {
    acceptPause.expires_after(std::chrono::milliseconds(10));
    acceptPause.async_wait([this](error_code) { Accept(); });
}

void HttpListener::Service::Admit(std::shared_ptr<Connection> connection, uint64_t reservation) {
    waiting.push_back({std::move(connection), reservation, std::chrono::steady_clock::now()});
    AdmitWaiting();
}

void HttpListener::Service::Resize(uint64_t reservation, uint64_t cost) {
    reserved = reserved - reservation + cost;
    if (cost < reservation) AdmitWaiting();
}

void HttpListener::Service::Release(uint64_t reservation) {
    --admitted;
    reserved -= reservation;
    AdmitWaiting();
}

/// In the order of arrival, but one that fits passes one that does not yet, so that a small report need not wait for
/// the large ones before it. No reservation is larger than the budget, so each fits once enough others are done; and
/// once a waiter that does not fit has waited longer than a body may take to arrive, only small requests pass it, so
/// that a stream of large ones cannot hold it back for ever, while one slow client cannot hold back honest reports,
/// which are small.
void HttpListener::Service::AdmitWaiting() {
    if (admitting) return;  // A body refused at once comes back here.
    admitting = true;
    const auto now = std::chrono::steady_clock::now();
    const uint64_t small = limits.memoryBytes / 8;
    bool isHeldBack = false;
    for (auto next = waiting.begin(); next != waiting.end() && admitted < limits.requests;) {
        if (reserved + next->reservation > limits.memoryBytes || (isHeldBack && next->reservation > small)) {
            isHeldBack = isHeldBack || now - next->since > limits.timeout;
            ++next;
            continue;
        }
        ++admitted;
        reserved += next->reservation;
        const std::shared_ptr<Connection> connection = std::move(next->connection);
        const uint64_t reservation = next->reservation;
        next = waiting.erase(next);
        connection->BeginBody(reservation);
    }
    admitting = false;
}

std::optional<std::string> HttpListener::Service::Answer(const HttpRequest& request) const {
    try {
        return handler(request);
    } catch (const std::exception& error) {
        ConsoleLog::LogWarning(error.what());
        return std::nullopt;
    }
}

HttpListener::HttpListener(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
                           HttpLimits limits, BodyCost cost)
    : service(std::make_unique<Service>(ip, port, std::move(handler), std::move(onFailure), limits, std::move(cost))) {}

HttpListener::~HttpListener() = default;

uint16_t HttpListener::Port() const {
    return service->boundPort;
}

}  // namespace zorva::battle
