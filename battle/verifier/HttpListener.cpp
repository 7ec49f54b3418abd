#include "battle/verifier/HttpListener.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <list>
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
using Clock = std::chrono::steady_clock;

/// A connection younger than this keeps its slot when a new client wants one: its first bytes come at once.
constexpr std::chrono::milliseconds Fresh(100);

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

std::string Seconds(std::chrono::milliseconds time) {
    return fmt::format("{:g} s", static_cast<double>(time.count()) / 1000);
}

/// A body of at least this many bytes is a block of its own, which the system maps page by page as it is written (the
/// program keeps the allocator's threshold there), so that it may take its declared length at once.
constexpr uint64_t MappedLength = uint64_t{1} << 20;

/// Bytes that take only the memory of what has arrived: a long body by being mapped as it is written, a short one, or
/// one in chunks, by growing by doubling, never past the length that the header declares.
struct GrowingBody {
    using value_type = ByteArray;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(const boost::optional<uint64_t>& length, error_code& error) {
            declared = length.value_or(UINT64_MAX);
            if (length && *length >= MappedLength) body.reserve(*length);
            error = {};
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, error_code& error) {
            const size_t size = asio::buffer_size(buffers);
            const size_t at = body.size();
            if (at + size > body.capacity()) {
                const uint64_t doubled = std::max<uint64_t>(2 * body.capacity(), 4096);
                body.reserve(std::max<uint64_t>(at + size, std::min(doubled, declared)));
            }
            body.resize(at + size);
            asio::buffer_copy(asio::buffer(body.data() + at, size), buffers);
            error = {};
            return size;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& body;
        uint64_t declared = UINT64_MAX;
    };
};

/// How fast a client sends, from its first byte, leaving out the time that it waited for the server.
class Pace {
public:
    bool IsRunning() const { return isRunning; }
    uint64_t Bytes() const { return bytes; }

    void Start(Clock::time_point now) {
        if (!std::exchange(isRunning, true)) from = now;
    }
    void Add(size_t count, Clock::time_point now) {
        Start(now);
        bytes += count;
    }
    void Pause(Clock::time_point now) { pausedAt = now; }
    void Resume(Clock::time_point now) {
        if (pausedAt) from += now - *std::exchange(pausedAt, std::nullopt);
    }
    /// Since the start, less the pauses.
    Clock::duration Age(Clock::time_point now) const { return pausedAt.value_or(now) - from; }
    /// Bytes a second, as if the first `Fresh` had passed already.
    double Rate(Clock::time_point now) const {
        return static_cast<double>(bytes) /
               std::chrono::duration<double>(std::max<Clock::duration>(Age(now), Fresh)).count();
    }
    bool IsSlowerThan(uint32_t rate, std::chrono::milliseconds grace, Clock::time_point now) const {
        return isRunning && !pausedAt && Age(now) >= grace && Rate(now) < rate;
    }

private:
    bool isRunning = false;
    uint64_t bytes = 0;
    Clock::time_point from;
    std::optional<Clock::time_point> pausedAt;
};

}  // namespace

/// The socket, the threads, the open connections and the room of the requests in hand. Used on the listener's thread.
class HttpListener::Service {
public:
    Service(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
            HttpLimits limits, BodyCost cost);
    ~Service();

    /// Asks that what the connection's request holds become `wanted`: to read more of its body (`isReading`), or to go
    /// on with a body that has been read. True when it is so at once; else the request waits, and its `OnRoom` runs
    /// once it is so.
    bool Ask(const std::shared_ptr<Connection>& connection, uint64_t wanted, bool isReading);
    /// Takes the connection off the waiting requests.
    void StopWaiting(const Connection& connection);
    /// The connection begins reading a body, or is done with one.
    void StartReading(Connection& connection);
    void StopReading(Connection& connection);
    /// Lets go of all that the connection's request holds.
    void Release(Connection& connection);
    /// What reading a body holds before a read that may bring the reading step: what its bytes may take once all have
    /// arrived, as `BodyCost::reading` says, up to `readingCap`.
    uint64_t ReadingHold(uint64_t arrived, std::optional<uint64_t> declared) const;
    /// Why a body of `size` bytes that would take `cost` is refused, if it is: over the limit of a body, over the
    /// budget, or, taking more than an honest body of its size takes, over what the bodies of other requests leave.
    std::optional<std::string> Refusal(const Connection& connection, uint64_t size, uint64_t cost) const;
    /// On a worker.
    std::optional<std::string> Answer(const HttpRequest& request) const;

    const HttpLimits limits;
    const BodyCost cost;
    /// The most that a body being read holds, so that others may be read beside it.
    const uint64_t readingCap;
    /// All, in the order in which they were accepted; those among them that read a body, in the order of their headers.
    std::list<Connection*> open;
    std::list<Connection*> readers;
    /// Of the open connections, those that have not been closed yet.
    size_t slots = 0;
    asio::io_context io;  // Before everything that holds a socket.
    tcp::acceptor acceptor;
    const uint16_t boundPort;
    WorkerPool workers;

private:
    /// A request whose header has been read and which waits for room: to read more of its body, or to go on with it.
    struct Waiter {
        std::shared_ptr<Connection> connection;
        uint64_t wanted = 0;
        bool isReading = true;
    };
    /// What the waiters before one want beyond what they hold, in all and of the room of bodies.
    struct Reserved {
        uint64_t total = 0;
        uint64_t bodies = 0;
    };

    void Accept();
    void AcceptLater();
    /// The connection that gives its slot up when a new client wants one: of those that still wait for their client's
    /// bytes and are not fresh, the one that has sent least for its time.
    Connection* LeastAdvanced(Clock::time_point now) const;
    /// Keeps every connection's deadline and pace, and logs the connections closed before their header was read.
    void Tick();
    bool Fits(const Connection& connection, uint64_t wanted, bool isReading, Reserved reserved) const;
    /// What the body that has been reading longest may always take of the room of bodies, which the others leave it:
    /// what an honest body of its length takes beside `each`, so that once read it can go on, and one body is always
    /// read to its end and answered.
    uint64_t KeptFor(const Connection& first) const;
    void Set(Connection& connection, uint64_t held, bool isBody);
    void AdmitWaiting();

    const Handler handler;
    asio::steady_timer acceptPause{io};
    asio::steady_timer tick{io};
    /// What the requests in hand hold, and of that what the bodies being read or waiting to go on hold.
    uint64_t total = 0;
    uint64_t bodies = 0;
    /// In the order of their headers, so that a request that has waited is passed only by those that leave its room.
    std::deque<Waiter> waiting;
    std::thread thread;
    /// Connections closed before their header was read, since the last tick: too slow, too late, or for a new client.
    size_t slowHeaders = 0;
    size_t lateHeaders = 0;
    size_t shed = 0;
};

/// One client, one request at a time. Its pending step owns it, so it closes when a step starts no other.
class HttpListener::Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Phase { Header, Body, Waiting, Handed, Replying };

    Connection(Service& service, tcp::socket socket)
        : service(service), socket(std::move(socket)), buffer(service.limits.headerBytes) {
        buffer.reserve(ReadSize());
        place = service.open.insert(service.open.end(), this);
        ++service.slots;
    }
    ~Connection() {
        if (hasSlot) --service.slots;
        if (readerPlace) service.readers.erase(*readerPlace);
        service.open.erase(place);
    }

    void ReadHeader() {
        phase = Phase::Header;
        since = Clock::now();
        deadline = since + service.limits.timeout;
        pace = {};
        searched = 0;
        ReadHeaderMore();
    }

    /// Reads on, or hands on a body that has been read, now that there is room for it.
    void OnRoom() {
        if (phase != Phase::Waiting) return;  // Closed meanwhile.
        if (isBodyRead) return Hand();
        ReadSome();
    }

    /// Closes the socket. A request whose header has been read is handed on without a reply, for the reason.
    void Close(std::string reason) {
        if (!hasSlot) return;
        closeReason = std::move(reason);
        CloseSocket();
        if (phase == Phase::Waiting) {
            service.StopWaiting(*this);
            Drop(closeReason);
        }
    }

    /// By when the step in hand must be done, and the time from which a request counts.
    Clock::time_point deadline = Clock::time_point::max();
    Clock::time_point since;
    Phase phase = Phase::Header;
    Pace pace;
    bool hasSlot = true;
    /// What the request in hand holds of the budget, and whether that is among the bodies.
    uint64_t held = 0;
    bool isBody = false;
    std::optional<std::list<Connection*>::iterator> readerPlace;
    /// The length that the header of the request in hand declares, if it does.
    std::optional<uint64_t> declared;

private:
    /// The capacity that the buffer keeps, which is the size of a read of a header.
    size_t ReadSize() const { return buffer.max_size() / 4; }

    void CloseSocket() {
        if (!std::exchange(hasSlot, false)) return;
        --service.slots;
        error_code ignored;
        socket.close(ignored);
    }

    std::string_view Buffered() const { return {static_cast<const char*>(buffer.data().data()), buffer.size()}; }

    /// The whole header must fit the buffer. The parser's own limit does not count the fields that it has already
    /// taken, so it would let a header that comes in pieces grow without end.
    void ReadHeaderMore() {
        const std::string_view text = Buffered();
        if (const size_t end = text.find("\r\n\r\n", searched); end != text.npos) return OnHeader(end + 4);
        searched = text.size() < 3 ? 0 : text.size() - 3;
        const size_t room = buffer.max_size() - buffer.size();
        if (room == 0) return;  // Too long: the connection ends.
        socket.async_read_some(buffer.prepare(std::min(room, ReadSize())),
                               [self = shared_from_this()](error_code error, size_t count) {
                                   self->buffer.commit(count);
                                   if (error) return;
                                   self->pace.Add(count, Clock::now());
                                   self->ReadHeaderMore();
                               });
    }

    /// The lines of the header, less the first and the empty one that ends it.
    size_t CountFields(size_t headerEnd) const {
        return static_cast<size_t>(std::ranges::count(Buffered().substr(0, headerEnd - 4), '\n'));
    }

    bool ParseHeader(size_t headerEnd) {
        fieldLines = CountFields(headerEnd);
        if (fieldLines > service.limits.headerFields) return false;
        parser.emplace();
        parser->header_limit(service.limits.headerBytes);
        parser->body_limit(UINT64_MAX);  // The listener checks it, so that the handler learns of the request.
        error_code error;
        buffer.consume(parser->put(buffer.data(), error));
        if (buffer.capacity() > ReadSize()) {  // A long header's room would stay taken while the request waits.
            buffer.shrink_to_fit();
            buffer.reserve(ReadSize());
        }
        return !error && parser->is_header_done();
    }

    void OnHeader(size_t headerEnd) {
        if (!ParseHeader(headerEnd)) return;
        phase = Phase::Body;
        since = Clock::now();
        deadline = since + service.limits.timeout;
        pace = {};
        isBodyRead = hasContinued = false;
        closeReason.clear();
        auto& header = parser->get();
        request = {.isPost = header.method() == http::verb::post};
        if (const auto [first, end] = header.equal_range("Ext"); first != end) request.ext.emplace(first->value());
        header.erase("Ext");  // Only one copy of it need wait.
        parsedFields = static_cast<size_t>(std::distance(header.begin(), header.end()));
        declared.reset();
        if (const auto length = parser->content_length()) declared = *length;
        if (parser->is_done()) return OnBody();  // It has no body.
        if (declared) {
            if (auto refusal = service.Refusal(*this, *declared, *declared)) return Drop(std::move(*refusal));
        }
        arrived = buffer.size();
        service.StartReading(*this);
        ReadBody();
    }

    /// Takes what the buffer holds, then asks for room to read on.
    void ReadBody() {
        while (buffer.size() > 0 && !parser->is_done()) {
            error_code error;
            buffer.consume(parser->put(buffer.data(), error));
            if (error == http::error::need_more) break;
            if (error) return Fail(error);
        }
        const uint64_t size = parser->get().body().size();  // Of a body in chunks, which declares none.
        if (auto refusal = service.Refusal(*this, size, size)) return Drop(std::move(*refusal));
        if (parser->is_done()) return OnBody();
        const uint64_t wanted = service.ReadingHold(arrived, declared);
        if (wanted <= held) return ReadSome();
        phase = Phase::Waiting;
        pace.Pause(Clock::now());
        if (service.Ask(shared_from_this(), wanted, true)) ReadSome();
    }

    void ReadSome() {
        phase = Phase::Body;
        pace.Resume(Clock::now());
        pace.Start(Clock::now());
        const bool isToContinue = beast::iequals(parser->get()[http::field::expect], "100-continue");
        if (isToContinue && !std::exchange(hasContinued, true)) {
            static constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(socket, asio::buffer(goOn), [self = shared_from_this()](error_code error, size_t) {
                if (error) return self->Fail(error);
                self->ReadSome();
            });
        }
        const size_t room = buffer.max_size() - buffer.size();
        if (room == 0) return Fail(http::error::header_limit);  // A chunk's line that does not end.
        socket.async_read_some(buffer.prepare(std::min<size_t>(room, service.limits.headerBytes)),
                               [self = shared_from_this()](error_code error, size_t count) {
                                   self->buffer.commit(count);
                                   self->arrived += count;
                                   self->pace.Add(count, Clock::now());
                                   if (error && count == 0) return self->Fail(error);
                                   self->ReadBody();
                               });
    }

    void Fail(error_code error) { Drop(closeReason.empty() ? error.message() : closeReason); }

    void OnBody() {
        isBodyRead = true;
        service.StopReading(*this);
        request.body = std::move(parser->get().body());
        request.body.shrink_to_fit();  // A body in chunks grew by doubling.
        const auto& message = parser->get();
        const auto trailerFields = static_cast<size_t>(std::distance(message.begin(), message.end())) - parsedFields;
        if (fieldLines + trailerFields > service.limits.headerFields) {
            return Drop(fmt::format("Its header and trailer have more than {} fields", service.limits.headerFields));
        }
        const uint64_t cost = service.cost.of(request.body) + request.body.capacity() - request.body.size();
        if (auto refusal = service.Refusal(*this, request.body.size(), cost)) return Drop(std::move(*refusal));
        phase = Phase::Waiting;
        if (service.Ask(shared_from_this(), cost, false)) Hand();
    }

    /// Hands on a request that gets no reply, with the reason, and holding nothing.
    void Drop(std::string reason) {
        CloseSocket();
        isBodyRead = true;
        request.body = {};
        request.bodyError = std::move(reason);
        service.Release(*this);
        Hand();
    }

    void Hand() {
        phase = Phase::Handed;
        deadline = Clock::time_point::max();
        service.workers.Post([self = shared_from_this()]() mutable {
            asio::io_context& io = self->service.io;
            std::optional<std::string> reply = self->service.Answer(self->request);
            asio::post(io, [self = std::move(self), reply = std::move(reply)] { self->OnAnswer(reply); });
        });
    }

    void OnAnswer(const std::optional<std::string>& reply) {
        const bool isAnswered = reply && !request.bodyError;
        request = {};
        service.Release(*this);
        if (isAnswered) ReposneHandler(*reply);
    }

    void ReposneHandler(const std::string& text) {
        const auto& header = parser->get();
        response = {http::status::ok, header.version()};
        response.reason("Status OK");
        response.set(http::field::content_type, "text/hmtl");  // Spelled as the game servers know it.
        response.content_length(text.size());
        response.keep_alive(header.keep_alive());
        if (header.method() != http::verb::head) response.body() = text;
        phase = Phase::Replying;
        deadline = Clock::now() + service.limits.timeout;
        http::async_write(socket, response, [self = shared_from_this()](error_code error, size_t) {
            if (error) return ConsoleLog::LogWarning("The reply could not be sent: " + error.message());
            if (self->response.keep_alive()) self->ReadHeader();
        });
    }

    Service& service;
    std::list<Connection*>::iterator place;
    tcp::socket socket;
    beast::flat_buffer buffer;
    /// Where the search for the end of the header goes on.
    size_t searched = 0;
    std::optional<http::request_parser<GrowingBody>> parser;
    /// The header's lines, and the fields that were parsed of them, which the trailer's join.
    size_t fieldLines = 0;
    size_t parsedFields = 0;
    /// Bytes of the body read so far, with those that came with the header.
    uint64_t arrived = 0;
    HttpRequest request;
    bool isBodyRead = false;
    bool hasContinued = false;
    std::string closeReason;
    http::response<http::string_body> response;
};

HttpListener::Service::Service(const std::string& ip, const std::string& port, Handler handler,
                               FailureHandler onFailure, HttpLimits limits, BodyCost cost)
    : limits(limits),
      cost(std::move(cost)),
      readingCap(std::min(this->cost.reading(limits.bodyBytes),
                          (limits.memoryBytes - std::min(this->cost.each, limits.memoryBytes)) / 2)),
      acceptor(Bind(io, ip, port)),
      boundPort(acceptor.local_endpoint().port()),
      workers(limits.workers > 0 ? limits.workers : std::max(1u, std::thread::hardware_concurrency())),
      handler(std::move(handler)) {
    Accept();
    Tick();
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
    if (slots >= limits.connections && !LeastAdvanced(Clock::now())) return AcceptLater();
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error) return AcceptLater();  // Out of file descriptors, most likely: some connection will end.
        if (slots >= limits.connections) {
            if (Connection* slowest = LeastAdvanced(Clock::now())) {
                if (slowest->phase == Connection::Phase::Header) ++shed;
                slowest->Close("It gave its connection up to a new client, having sent least for its time");
            }
        }
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(*this, std::move(socket))->ReadHeader();
        Accept();
    });
}

void HttpListener::Service::AcceptLater() {
    acceptPause.expires_after(std::chrono::milliseconds(10));
    acceptPause.async_wait([this](error_code) { Accept(); });
}

HttpListener::Connection* HttpListener::Service::LeastAdvanced(Clock::time_point now) const {
    Connection* least = nullptr;
    double leastRate = 0;
    for (Connection* connection : open) {
        using enum Connection::Phase;
        if (!connection->hasSlot || (connection->phase != Header && connection->phase != Body)) continue;
        const Pace& pace = connection->pace;
        if ((pace.IsRunning() ? pace.Age(now) : now - connection->since) < Fresh) continue;
        const double rate = pace.Rate(now);  // The oldest of equals: the first in the list.
        if (!least || rate < leastRate) least = connection, leastRate = rate;
    }
    return least;
}

void HttpListener::Service::Tick() {
    const auto now = Clock::now();
    std::vector<std::pair<std::shared_ptr<Connection>, std::string>> closing;
    for (Connection* connection : open) {
        using enum Connection::Phase;
        const Connection::Phase phase = connection->phase;
        if (!connection->hasSlot || phase == Handed) continue;
        std::string reason;
        if (now >= connection->deadline) {
            if (phase == Header && connection->pace.Bytes() > 0) ++lateHeaders;
            reason = phase == Waiting
                         ? fmt::format("It found no room within {} of its header", Seconds(limits.timeout))
                         : fmt::format("Its body did not arrive within {} of its header", Seconds(limits.timeout));
        } else if ((phase == Header || phase == Body) &&
                   connection->pace.IsSlowerThan(limits.minimumRate, limits.grace, now)) {
            if (phase == Header) ++slowHeaders;
            reason = fmt::format("Its {} came slower than {} bytes a second", phase == Header ? "header" : "body",
                                 limits.minimumRate);
        } else {
            continue;
        }
        closing.emplace_back(connection->shared_from_this(), std::move(reason));
    }
    for (auto& [connection, reason] : closing) connection->Close(std::move(reason));

    const auto log = [](size_t& count, std::string_view what) {
        if (count > 0) ConsoleLog::LogWarning(fmt::format("Closed {} {}", std::exchange(count, 0), what));
    };
    log(slowHeaders, fmt::format("connections whose headers came slower than {} bytes a second", limits.minimumRate));
    log(lateHeaders, fmt::format("connections whose headers did not arrive within {}", Seconds(limits.timeout)));
    log(shed, "connections that had sent least for their time, to let new clients in");

    tick.expires_after(std::clamp(limits.timeout / 8, std::chrono::milliseconds(1), std::chrono::milliseconds(250)));
    tick.async_wait([this](error_code error) {
        if (!error) Tick();
    });
}

bool HttpListener::Service::Ask(const std::shared_ptr<Connection>& connection, uint64_t wanted, bool isReading) {
    if (waiting.empty() && Fits(*connection, wanted, isReading, {})) {
        Set(*connection, wanted, isReading);
        return true;
    }
    const auto later = std::ranges::upper_bound(waiting, connection->since, {},
                                                [](const Waiter& waiter) { return waiter.connection->since; });
    waiting.insert(later, {connection, wanted, isReading});
    AdmitWaiting();
    return false;
}

void HttpListener::Service::StopWaiting(const Connection& connection) {
    std::erase_if(waiting, [&](const Waiter& waiter) { return waiter.connection.get() == &connection; });
}

void HttpListener::Service::StartReading(Connection& connection) {
    connection.readerPlace = readers.insert(readers.end(), &connection);
}

void HttpListener::Service::StopReading(Connection& connection) {
    if (!connection.readerPlace) return;
    readers.erase(*std::exchange(connection.readerPlace, std::nullopt));
}

void HttpListener::Service::Release(Connection& connection) {
    StopReading(connection);
    Set(connection, 0, false);
    AdmitWaiting();
}

uint64_t HttpListener::Service::ReadingHold(uint64_t arrived, std::optional<uint64_t> declared) const {
    return std::min(cost.reading(std::min(arrived + limits.headerBytes, declared.value_or(UINT64_MAX))), readingCap);
}

std::optional<std::string> HttpListener::Service::Refusal(const Connection& connection, uint64_t size,
                                                          uint64_t cost) const {
    const auto mib = [](uint64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; };
    if (size > limits.bodyBytes) return error_code(http::error::body_limit).message();
    if (cost > limits.memoryBytes) {
        return fmt::format("The body would take {} MiB of memory, more than the {} MiB of all requests", mib(cost),
                           limits.memoryBytes >> 20);
    }
    // Such bodies could each hold the room that the others wait for, until all reach their deadlines. So one that takes
    // more than an honest body of its size does, and that would not fit beside the other bodies even once the replays
    // in hand are done, is refused. An honest one always fits there.
    const uint64_t others = bodies - (connection.isBody ? connection.held : 0);
    if (cost > this->cost.reading(size) + this->cost.each && others + cost > limits.memoryBytes) {
        return fmt::format(
            "The body would take {} MiB of memory, more than the {} MiB that the bodies of other "
            "requests leave",
            mib(cost), (limits.memoryBytes - others) >> 20);
    }
    return std::nullopt;
}

/// Each sum that would grow must stay within its bound, beside what the waiters before want: the budget; and for a
/// body being read, the room of bodies, which is the budget less what a request takes beside its body, so that one
/// that has been read can always go on, and less what the body that has been reading longest may still take, unless
/// it is that one.
bool HttpListener::Service::Fits(const Connection& connection, uint64_t wanted, bool isReading,
                                 Reserved reserved) const {
    const uint64_t budget = limits.memoryBytes;
    const uint64_t more = wanted > connection.held ? wanted - connection.held : 0;
    if (total + reserved.total + more > budget) return false;
    if (!isReading) return true;
    const Connection* first = readers.empty() ? nullptr : readers.front();
    const uint64_t kept = !first || first == &connection ? 0 : KeptFor(*first) - std::min(KeptFor(*first), first->held);
    return bodies + reserved.bodies + more + kept <= budget - std::min(cost.each, budget);
}

uint64_t HttpListener::Service::KeptFor(const Connection& first) const {
    const uint64_t roomOfBodies = limits.memoryBytes - std::min(cost.each, limits.memoryBytes);
    return std::min(cost.reading(first.declared.value_or(limits.bodyBytes)), roomOfBodies);
}

void HttpListener::Service::Set(Connection& connection, uint64_t held, bool isBody) {
    total = total - connection.held + held;
    bodies = bodies - (connection.isBody ? connection.held : 0) + (isBody ? held : 0);
    connection.held = held;
    connection.isBody = isBody;
}

/// In the order of their headers. One that does not fit yet keeps what it wants from those behind it, so that they pass
/// it only where they leave it its room.
void HttpListener::Service::AdmitWaiting() {
    for (bool isGranted = true; isGranted;) {
        isGranted = false;
        Reserved reserved;
        for (auto next = waiting.begin(); next != waiting.end();) {
            Connection& connection = *next->connection;
            if (!Fits(connection, next->wanted, next->isReading, reserved)) {
                const uint64_t more = next->wanted - std::min(next->wanted, connection.held);
                reserved.total += more;
                reserved.bodies += next->isReading ? more : 0;
                ++next;
                continue;
            }
            Set(connection, next->wanted, next->isReading);
            asio::post(io, [connection = std::move(next->connection)] { connection->OnRoom(); });
            next = waiting.erase(next);
            isGranted = true;
        }
    }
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
