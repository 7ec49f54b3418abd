#include "battle/verifier/HttpListener.h"

#include <algorithm>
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
    /// What a request holds of the budget: in all, and of that while its body is read or waits to go on.
    struct Hold {
        uint64_t total = 0;
        uint64_t body = 0;
    };

    Service(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
            HttpLimits limits, BodyCost cost);
    ~Service();

    /// Lets the connection read its body, now or when what reading it holds fits. It calls `Release` when that
    /// request is done.
    void Admit(std::shared_ptr<Connection> connection, uint64_t reading);
    /// For a body that has been read: lets it go on with what it really takes, now or once that fits. `isAsHonest`
    /// when that is no more than an honest body of its size takes.
    void GoOn(std::shared_ptr<Connection> connection, uint64_t cost, bool isAsHonest);
    /// Makes `held` what a request holds now, which may let waiting ones go on.
    void Set(Hold& held, Hold to);
    void Release(Hold& held);
    /// What reading a body holds at most: requests that do not count as small may hold that much of the budget
    /// together while their bodies are read, and the rest is kept for small ones.
    uint64_t LargeShare() const { return limits.memoryBytes / 4 * 3; }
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
    /// A request whose header has been read and which waits for room: to read its body, or to go on with it.
    struct Waiter {
        std::shared_ptr<Connection> connection;
        Hold wanted;
        bool isToRead = true;
    };

    void Accept();
    void AcceptLater();
    bool Fits(const Hold& held, const Hold& wanted) const;
    void AdmitWaiting();
    /// Closes the waiters whose time is up, as long as there are waiters.
    void SweepLater();

    const Handler handler;
    asio::steady_timer acceptPause{io};
    asio::steady_timer sweep{io};
    bool isSweeping = false;
    size_t admitted = 0;
    /// What the admitted requests hold, and of the bodies that are read or wait to go on, those of requests that are
    /// not small.
    Hold all;
    uint64_t largeBodies = 0;
    std::deque<Waiter> waiting;
    bool admitting = false;
    bool isFreedMeanwhile = false;
    std::thread thread;
};

/// One client, one request at a time. Its pending step owns it, so it closes when a step starts no other.
class HttpListener::Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    Connection(Service& service, tcp::socket socket)
        : service(service), stream(std::move(socket)), buffer(service.limits.headerBytes) {
        buffer.reserve(ReadSize());
        ++service.connections;
    }
    ~Connection() { --service.connections; }

    /// The whole header must fit the buffer. The parser's own limit does not count the fields that it has already
    /// taken, so it would let a header that comes in pieces grow without end.
    void ReadHeader() {
        stream.expires_after(service.limits.timeout);
        asio::async_read_until(stream, beast::ref(buffer), "\r\n\r\n", Then(&Connection::OnHeader));
    }

    /// Reads the body, or hands on the request, now that there is room for it.
    void OnRoom() {
        if (isBodyRead) return Hand();
        if (parser->content_length().value_or(0) > service.limits.bodyBytes) return OnBody(http::error::body_limit);
        if (const auto length = parser->content_length(); length && *length > service.limits.memoryBytes) {
            return Refuse(*length);
        }
        parser->body_limit(service.limits.bodyBytes);
        stream.expires_at(deadline);
        if (!beast::iequals(parser->get()[http::field::expect], "100-continue")) return ReadBody({});

        static constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream, asio::buffer(goOn), Then(&Connection::ReadBody));
    }

    /// For a request that found no room by its deadline.
    void Expire() {
        error_code ignored;
        stream.socket().close(ignored);
        Drop(fmt::format("It found no room within {} of its header", Seconds(service.limits.timeout)));
    }

    /// A body that would take more than all the memory that requests may take, or than the bodies of others leave.
    void Refuse(uint64_t cost, std::optional<uint64_t> left = std::nullopt) {
        const auto mib = [](uint64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; };
        Drop(left ? fmt::format("The body would take {} MiB of memory, more than the {} MiB that the bodies of other "
                                "requests leave",
                                mib(cost), *left >> 20)
                  : fmt::format("The body would take {} MiB of memory, more than the {} MiB of all requests", mib(cost),
                                service.limits.memoryBytes >> 20));
    }

    Clock::time_point Since() const { return deadline - service.limits.timeout; }
    Clock::time_point Deadline() const { return deadline; }

    /// What the request in hand holds of the budget.
    Service::Hold held;

private:
    static std::string Seconds(std::chrono::milliseconds time) {
        return fmt::format("{:g} s", static_cast<double>(time.count()) / 1000);
    }

    /// The capacity that the buffer keeps, which is the size of a read.
    size_t ReadSize() const { return buffer.max_size() / 4; }

    std::function<void(error_code, size_t)> Then(void (Connection::*step)(error_code)) {
        return [self = shared_from_this(), step](error_code error, size_t) { (*self.*step)(error); };
    }

    /// The lines of the header in the buffer, less the first and the empty one that ends it.
    size_t Fields() const {
        const std::string_view text(static_cast<const char*>(buffer.data().data()), buffer.size());
        const std::string_view header = text.substr(0, text.find("\r\n\r\n"));
        return static_cast<size_t>(std::ranges::count(header, '\n'));
    }

    bool ParseHeader() {
        if (Fields() > service.limits.headerFields) return false;
        parser.emplace();
        parser->header_limit(service.limits.headerBytes);
        parser->body_limit(UINT64_MAX);  // Checked with the body, so that the handler learns of the request.
        error_code error;
        buffer.consume(parser->put(buffer.data(), error));
        if (buffer.capacity() > ReadSize()) {  // A long header's room would stay taken while the request waits.
            buffer.shrink_to_fit();
            buffer.reserve(ReadSize());
        }
        return !error && parser->is_header_done();
    }

    /// What reading the body holds, at most the share of large requests; none for a body that will be refused unread.
    uint64_t Reading() const {
        const HttpLimits& limits = service.limits;
        const auto length = parser->content_length();
        if (length && (*length > limits.bodyBytes || *length > limits.memoryBytes)) return 0;
        if (parser->is_done()) return 0;  // It has no body.
        // A body in chunks grows by doubling, to twice the limit at most.
        return std::min(service.cost.reading(length.value_or(2 * limits.bodyBytes)), service.LargeShare());
    }

    void OnHeader(error_code error) {
        if (error || !ParseHeader()) return;
        deadline = Clock::now() + service.limits.timeout;
        isBodyRead = false;
        auto& header = parser->get();
        request = {.isPost = header.method() == http::verb::post};
        if (const auto [first, end] = header.equal_range("Ext"); first != end) request.ext.emplace(first->value());
        header.erase("Ext");  // Only one copy of it need wait.
        service.Admit(shared_from_this(), Reading());
    }

    void ReadBody(error_code error) {
        if (error) return OnBody(error);
        http::async_read(stream, buffer, *parser, Then(&Connection::OnBody));
    }

    void OnBody(error_code error) {
        isBodyRead = true;
        request.body = std::move(parser->get().body());
        if (error == beast::error::timeout) {
            request.bodyError =
                fmt::format("Its body did not arrive within {} of its header", Seconds(service.limits.timeout));
        } else if (error) {
            request.bodyError = error.message();
        } else if (const uint64_t cost = service.cost.of(request.body) + request.body.capacity() - request.body.size();
                   cost > service.limits.memoryBytes) {
            return Refuse(cost);
        } else {
            const BodyCost& honest = service.cost;
            return service.GoOn(shared_from_this(), cost,
                                cost <= honest.reading(request.body.capacity()) + honest.each);
        }
        Hand();
    }

    /// Hands on a request that gets no reply, with the reason, and holding nothing.
    void Drop(std::string reason) {
        isBodyRead = true;
        request.body = {};
        request.bodyError = std::move(reason);
        service.Set(held, {});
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
        service.Release(held);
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
    /// By when the request in hand must have been read and handed on.
    Clock::time_point deadline;
    bool isBodyRead = false;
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

void HttpListener::Service::Admit(std::shared_ptr<Connection> connection, uint64_t reading) {
    waiting.push_back({std::move(connection), {.total = reading, .body = reading}});
    AdmitWaiting();
    SweepLater();
}

void HttpListener::Service::GoOn(std::shared_ptr<Connection> connection, uint64_t cost, bool isAsHonest) {
    const Hold wanted{.total = cost};
    if (Fits(connection->held, wanted)) {
        Set(connection->held, wanted);
        return connection->OnRoom();
    }
    // Such bodies could each hold the room that the others wait for, until all reach their deadlines. So one that takes
    // more than an honest body of its size does, and that would not fit beside the other bodies even once the replays
    // in hand are done, is refused. An honest one always fits there.
    const uint64_t others = all.body - connection->held.body;
    if (!isAsHonest && others + cost > limits.memoryBytes) return connection->Refuse(cost, limits.memoryBytes - others);
    waiting.push_front({std::move(connection), wanted, false});  // It holds its body meanwhile: first.
    SweepLater();
}

void HttpListener::Service::Set(Hold& held, Hold to) {
    const auto large = [small = limits.memoryBytes / 8](uint64_t body) { return body > small ? body : 0; };
    const bool frees = to.total < held.total || to.body < held.body;
    all.total = all.total - held.total + to.total;
    all.body = all.body - held.body + to.body;
    largeBodies = largeBodies - large(held.body) + large(to.body);
    held = to;
    if (frees) AdmitWaiting();
}

void HttpListener::Service::Release(Hold& held) {
    --admitted;
    Set(held, {});
    AdmitWaiting();
}

/// Each sum that would grow must stay within its bound: the budget; the budget less what one request takes beside its
/// body, for the bodies, so that one of them can always go on; and the share of large bodies.
bool HttpListener::Service::Fits(const Hold& held, const Hold& wanted) const {
    const uint64_t budget = limits.memoryBytes;
    const uint64_t small = budget / 8;
    const uint64_t large = wanted.body > small ? wanted.body : 0;
    return (wanted.total <= held.total || all.total - held.total + wanted.total <= budget) &&
           (wanted.body <= held.body || all.body - held.body + wanted.body <= budget - std::min(cost.each, budget)) &&
           (large == 0 || largeBodies + large <= LargeShare());
}

/// In the order of arrival, but one that fits passes one that does not yet, so that a small report need not wait for
/// the large ones before it, and bodies that have been read go first. Once a waiter that does not fit has waited half
/// its time, only small requests pass it, so that a stream of large ones cannot hold it back to its deadline. One
/// whose time is up waits for the sweep.
void HttpListener::Service::AdmitWaiting() {
    if (admitting) {  // A body refused at once comes back here.
        isFreedMeanwhile = true;
        return;
    }
    admitting = true;
    do {
        isFreedMeanwhile = false;
        const auto now = std::chrono::steady_clock::now();
        const uint64_t small = limits.memoryBytes / 8;
        bool isHeldBack = false;
        for (auto next = waiting.begin(); next != waiting.end();) {
            const bool isToRead = next->isToRead;
            if (now >= next->connection->Deadline()) {  // Left for the sweep to close.
                ++next;
                continue;
            }
            if ((isToRead && (admitted >= limits.requests || (isHeldBack && next->wanted.total > small))) ||
                !Fits(next->connection->held, next->wanted)) {
                isHeldBack = isHeldBack || (isToRead && now - next->connection->Since() > limits.timeout / 2);
                ++next;
                continue;
            }
            admitted += isToRead;
            const std::shared_ptr<Connection> connection = std::move(next->connection);
            Set(connection->held, next->wanted);
            next = waiting.erase(next);
            connection->OnRoom();
        }
    } while (isFreedMeanwhile);
    admitting = false;
}

void HttpListener::Service::SweepLater() {
    if (isSweeping || waiting.empty()) return;
    isSweeping = true;
    sweep.expires_after(std::clamp(limits.timeout / 8, std::chrono::milliseconds(1), std::chrono::milliseconds(250)));
    sweep.async_wait([this](error_code) {
        isSweeping = false;
        const auto now = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<Connection>> expired;
        std::erase_if(waiting, [&](Waiter& waiter) {
            if (waiter.connection->Deadline() > now) return false;
            admitted += waiter.isToRead;  // Its answer releases it.
            expired.push_back(std::move(waiter.connection));
            return true;
        });
        for (const auto& connection : expired) connection->Expire();
        SweepLater();
    });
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
