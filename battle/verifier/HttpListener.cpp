#include "battle/verifier/HttpListener.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <filesystem>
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

/// Connections taken from the system's queue in one turn of the loop.
constexpr int AcceptsAtOnce = 64;

/// A connection younger than this keeps its slot when a new client wants one: its first bytes come at once.
constexpr std::chrono::milliseconds Fresh(100);

/// Errors of a client that went before it was taken in, which the system reports on accepting it: the next one may
/// still be taken in.
bool IsClientGone(const error_code& error) {
    static constexpr std::array gone = {ECONNABORTED, EPROTO,       ENETDOWN,   ENOPROTOOPT, EHOSTDOWN,
                                        ENONET,       EHOSTUNREACH, EOPNOTSUPP, ENETUNREACH};
    return error.category() == boost::system::system_category() && std::ranges::find(gone, error.value()) != gone.end();
}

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

/// Has the system hold a new connection back until its first bytes have come, or for about the time given.
void TakeInOnceBytesCome(tcp::acceptor& acceptor, std::chrono::milliseconds wait) {
    if (wait <= std::chrono::milliseconds::zero()) return;
    const int seconds = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(wait).count());
    // Without it a connection is taken in at once, which serves as well, only less kindly to late clients.
    setsockopt(acceptor.native_handle(), IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof seconds);
}

/// Each connection may take a socket and a file for its body, beside the program's own files: raises the limit of open
/// files for that, up to the hard limit. Where that is too low, keeps fewer connections, so that a new client still
/// takes a slow one's slot rather than waiting for a file to be accepted with, and a body still finds one.
HttpLimits WithinOpenFileLimit(HttpLimits limits) {
    constexpr rlim_t own = 256;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return limits;
    const rlim_t wanted = 2 * static_cast<rlim_t>(limits.connections) + own;
    if (limit.rlim_cur >= wanted) return limits;
    rlimit raised = limit;
    raised.rlim_cur = std::min(limit.rlim_max, wanted);
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    if (limit.rlim_cur >= wanted) return limits;
    const size_t kept = std::max<size_t>(1, (limit.rlim_cur - std::min(limit.rlim_cur, own)) / 2);
    ConsoleLog::LogWarning(fmt::format("Open files are limited to {}, so {} connections are kept open rather than {}",
                                       limit.rlim_cur, kept, limits.connections));
    limits.connections = kept;
    return limits;
}

std::string Seconds(std::chrono::milliseconds time) {
    return fmt::format("{:g} s", static_cast<double>(time.count()) / 1000);
}

/// A body that takes no more memory than `InMemory` bytes while it is read: the rest goes to an unlinked file, which
/// the system keeps in its cache or on disk. Requests take memory only once their bodies are whole, so a body that
/// stops arriving holds no room that others need.
class SpooledBytes {
public:
    static constexpr size_t InMemory = 64 * 1024;

    uint64_t Size() const { return size; }

    void Append(const void* data, size_t count, error_code& error) {
        if (!file && size + count <= InMemory) {
            const auto* bytes = static_cast<const uint8_t*>(data);
            memory.insert(memory.end(), bytes, bytes + count);
        } else {
            if (!file) {
                file = std::make_unique<File>(OpenTemporary());
                if (file->descriptor < 0) return Failed(error);
                if (!WriteAll(memory.data(), memory.size())) return Failed(error);
                memory = {};
            }
            if (!WriteAll(data, count)) return Failed(error);
        }
        size += count;
    }

    /// Calls `use` with all the bytes, mapping those of the file for as long as it runs.
    template <class Use>
    auto WithBytes(Use&& use) const {
        if (!file) return use(ByteSpan(memory));
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, file->descriptor, 0);
        if (mapped == MAP_FAILED) Throw<IoError>("A body of {} bytes could not be mapped: {}", size, strerror(errno));
        const std::unique_ptr<void, std::function<void(void*)>> unmap(mapped, [this](void* at) { munmap(at, size); });
        return use(ByteSpan(static_cast<const uint8_t*>(mapped), size));
    }

    /// All the bytes, in memory; the file is closed.
    ByteArray Take() {
        if (!file) return std::move(memory);
        ByteArray bytes(size);
        for (uint64_t at = 0; at < size;) {
            const ssize_t read = pread(file->descriptor, bytes.data() + at, size - at, static_cast<off_t>(at));
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) Throw<IoError>("A body of {} bytes could not be read back: {}", size, strerror(errno));
            at += static_cast<uint64_t>(read);
        }
        file.reset();
        return bytes;
    }

private:
    struct File {
        explicit File(int descriptor) : descriptor(descriptor) {}
        File(const File&) = delete;
        ~File() {
            if (descriptor >= 0) close(descriptor);
        }
        const int descriptor;
    };

    static int OpenTemporary() {
        std::error_code ignored;
        const std::string folder = std::filesystem::temp_directory_path(ignored).string();
        const std::string at = folder.empty() ? "/tmp" : folder;
        const int descriptor = open(at.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (descriptor >= 0) return descriptor;
        std::string name = at + "/zorva-body-XXXXXX";  // Where the file system cannot make an unnamed file.
        const int named = mkostemp(name.data(), O_CLOEXEC);
        if (named >= 0) unlink(name.c_str());
        return named;
    }

    bool WriteAll(const void* data, size_t count) {
        for (const auto* at = static_cast<const char*>(data); count > 0;) {
            const ssize_t written = write(file->descriptor, at, count);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            at += written, count -= static_cast<size_t>(written);
        }
        return true;
    }

    void Failed(error_code& error) {
        error = error_code(errno != 0 ? errno : EIO, boost::system::system_category());
        file.reset();
    }

    ByteArray memory;
    std::unique_ptr<File> file;
    uint64_t size = 0;
};

/// The parser's body: bytes as `SpooledBytes` keeps them.
struct SpooledBody {
    using value_type = SpooledBytes;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(const boost::optional<uint64_t>&, error_code& error) { error = {}; }

        template <class Buffers>
        size_t put(const Buffers& buffers, error_code& error) {
            error = {};
            size_t taken = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                body.Append(buffer.data(), buffer.size(), error);
                if (error) break;
                taken += buffer.size();
            }
            return taken;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& body;
    };
};

/// How fast a client sends: over the last window of the time in which it could send, which leaves out the time that it
/// waited for the server. It lasts as long as its connection, so that a connection between two requests counts what it
/// sent before.
class Pace {
public:
    Pace(Clock::duration window, Clock::time_point now) : step(window / Steps), from(now) {}

    void Add(size_t count, Clock::time_point now) {
        const Clock::duration age = Age(now);
        Step& current = steps[static_cast<size_t>(age / step) % Steps];
        if (current.number != age / step) current = {age / step, 0};
        current.bytes += count;
        lastByte = age;
    }
    void Pause(Clock::time_point now) {
        if (!pausedAt) pausedAt = now;
    }
    void Resume(Clock::time_point now) {
        if (pausedAt) from += now - *std::exchange(pausedAt, std::nullopt);
    }
    /// Since the connection opened, less the pauses.
    Clock::duration Age(Clock::time_point now) const { return pausedAt.value_or(now) - from; }
    /// Since its last byte, less the pauses.
    Clock::duration Silence(Clock::time_point now) const { return Age(now) - lastByte; }
    /// Bytes a second over the last window, as if `Fresh` had passed already. What came before a stall of a window or
    /// more counts for nothing.
    double Rate(Clock::time_point now) const {
        const Clock::duration age = Age(now);
        const int64_t current = age / step;
        uint64_t bytes = 0;
        for (const Step& past : steps) bytes += past.number + Steps > current ? past.bytes : 0;
        // The steps counted span the current one so far and those before it, not the whole window: divided by that,
        // a steady pace would seem a fifth slower just after each step begins.
        const Clock::duration counted = age - std::max<int64_t>(0, current - (Steps - 1)) * step;
        return static_cast<double>(bytes) /
               std::chrono::duration<double>(std::max<Clock::duration>(counted, Fresh)).count();
    }

private:
    static constexpr int64_t Steps = 5;
    struct Step {
        int64_t number = -1;
        uint64_t bytes = 0;
    };

    const Clock::duration step;
    Clock::time_point from;
    std::optional<Clock::time_point> pausedAt;
    Clock::duration lastByte{};
    std::array<Step, Steps> steps;
};

}  // namespace

/// The socket, the threads, the open connections and the room of the requests in hand. Used on the listener's thread.
class HttpListener::Service {
public:
    Service(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
            HttpLimits limits, BodyCost cost);
    ~Service();

    /// Asks for the room of a body that has been read. The connection's `OnRoom` runs once it is granted.
    void Ask(const std::shared_ptr<Connection>& connection, uint64_t wanted);
    /// Takes the connection off the waiting requests.
    void StopWaiting(const Connection& connection);
    /// Lets go of all that the connection's request holds.
    void Release(Connection& connection);
    /// Why a body of `size` bytes that would take `cost` is refused, if it is: over the limit of a body, or over the
    /// budget.
    std::optional<std::string> Refusal(uint64_t size, std::optional<uint64_t> cost) const;
    /// On a worker.
    std::optional<std::string> Answer(const HttpRequest& request) const;

    const HttpLimits limits;
    const BodyCost cost;
    /// All, in the order in which they were accepted.
    std::list<Connection*> open;
    /// Of the open connections, those that have not been closed yet.
    size_t slots = 0;
    asio::io_context io;  // Before everything that holds a socket.
    tcp::acceptor acceptor;
    const uint16_t boundPort;
    WorkerPool workers;

private:
    /// A request whose body has been read and which waits for room.
    struct Waiter {
        std::shared_ptr<Connection> connection;
        uint64_t wanted = 0;
        Clock::time_point from;
    };

    /// Takes the clients that wait in the system's queue, some at a time, each in a free slot or in that of one that
    /// sends too slowly.
    void Accept();
    void AcceptLater();
    /// The connections that may give their slot up when new clients want one, the least advanced last: those that are
    /// not fresh, whose request has not been granted its room nor is held by a worker, and that send slower than the
    /// minimum rate or than their body needs to arrive by its deadline, or whose client has not taken its reply for
    /// half the window, in the order of what they sent for their time, the stalled longest first. Ranked once a turn of
    /// the loop: ranking them again for each client taken in would cost the listener more than the clients do.
    std::vector<Connection*> Slower(Clock::time_point now) const;
    /// Whether a ranked connection may still give its slot up: giving one up may have granted another its room, and one
    /// whose bytes have come since keeps it, as the listener is behind, not the client; but a reply not taken is the
    /// client's.
    static bool MayGiveUpNow(Connection& connection);
    /// Of the ranking, the next that may give its slot up now.
    static Connection* NextSlower(std::vector<Connection*>& slower);
    /// Keeps every connection's deadline and idle time, and logs the connections closed that no request speaks for.
    void Tick();
    /// Grants room in the order of the headers, to each that fits beside what the first that has waited out its
    /// patience wants. A body that waits waits only for replays in hand, which end, and never for room promised to
    /// another that waits.
    void AdmitWaiting();

    const Handler handler;
    asio::steady_timer acceptPause{io};
    asio::steady_timer tick{io};
    /// What the requests in hand hold.
    uint64_t total = 0;
    std::deque<Waiter> waiting;
    std::thread thread;
    /// Connections closed before their header was read or after their reply was made, since the last tick: stopped,
    /// too late, or for a new client.
    size_t stoppedHeaders = 0;
    size_t lateHeaders = 0;
    size_t lateReplies = 0;
    size_t shed = 0;
    size_t shedReplies = 0;
};

/// One client, one request at a time. Its pending step owns it, so it closes when a step starts no other.
class HttpListener::Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Phase { Header, Body, Waiting, Handed, Replying };

    Connection(Service& service, tcp::socket socket)
        : pace(service.limits.window, Clock::now()),
          service(service),
          socket(std::move(socket)),
          buffer(service.limits.headerBytes) {
        buffer.reserve(ReadSize());
        place = service.open.insert(service.open.end(), this);
        ++service.slots;
    }
    ~Connection() {
        if (hasSlot) --service.slots;
        service.open.erase(place);
    }

    void ReadHeader() {
        phase = Phase::Header;
        since = Clock::now();
        deadline = since + service.limits.timeout;
        pace.Resume(since);
        requestBytes = 0;
        searched = 0;
        ReadHeaderMore();
    }

    /// Hands on a body that has been read, now that there is room for it.
    void OnRoom() {
        if (phase == Phase::Waiting) Hand();  // Else closed meanwhile.
    }

    /// Closes the socket. A request whose header has been read is handed on without a reply, for the reason.
    void Close(std::string reason) {
        if (!hasSlot) return;
        const auto self = shared_from_this();  // A waiting request's only owner is its place among the waiting.
        closeReason = std::move(reason);
        CloseSocket();
        if (phase == Phase::Waiting) {
            service.StopWaiting(*this);
            Drop(closeReason);
        }
    }

    /// Whether its slot may go to a new client: no worker or room granted holds its request.
    bool MayGiveUp() const { return hasSlot && phase != Phase::Handed && !isGranted; }
    /// Whether the request in hand has sent a byte, and so whether a silence is a stall.
    bool HasBegun() const { return requestBytes > 0; }
    /// Bytes that have come and wait to be read: then a busy listener is behind, not the client.
    bool HasUnread() {
        error_code error;
        return socket.available(error) > 0 && !error;
    }
    /// What a body being read still has to send, if its header declares a length.
    std::optional<uint64_t> Remaining() const {
        if (phase != Phase::Body || !declared) return std::nullopt;
        return *declared - std::min(*declared, parser->get().body().Size());
    }

    /// By when the step in hand must be done, and the time from which it counts: its request, or its reply.
    Clock::time_point deadline = Clock::time_point::max();
    Clock::time_point since;
    Phase phase = Phase::Header;
    Pace pace;
    bool hasSlot = true;
    /// What the request in hand holds of the budget, and whether its room has been granted, from then until it lets go.
    uint64_t held = 0;
    bool isGranted = false;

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

    void Received(size_t count) {
        requestBytes += count;
        pace.Add(count, Clock::now());
    }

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
                                   if (error || !self->hasSlot) return;
                                   self->Received(count);
                                   self->ReadHeaderMore();
                               });
    }

    /// The lines of the header, less the first and the empty one that ends it.
    size_t CountFields(size_t headerEnd) const {
        return static_cast<size_t>(std::ranges::count(Buffered().substr(0, headerEnd - 4), '\n'));
    }

    /// The fields of the trailer that the buffer begins with, once the parser has found the last chunk and the end of
    /// the trailer there, and before it parses them.
    size_t CountTrailerFields() const {
        std::string_view text = Buffered();
        if (text.starts_with("\r\n")) text.remove_prefix(2);  // The end of the chunk before.
        const size_t lastChunkEnd = text.find("\r\n");
        const size_t end = text.find("\r\n\r\n", lastChunkEnd);
        if (lastChunkEnd == text.npos || end == text.npos) return 0;
        return static_cast<size_t>(std::count(text.begin() + lastChunkEnd + 2, text.begin() + end + 2, '\n'));
    }

    bool ParseHeader(size_t headerEnd) {
        fieldLines = CountFields(headerEnd);
        if (fieldLines > service.limits.headerFields) return false;
        parser.emplace();
        parser->header_limit(service.limits.headerBytes);
        parser->body_limit(UINT64_MAX);  // The listener checks it, so that the handler learns of the request.
        parser->on_chunk_header(onChunk);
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
        hasContinued = isTrailerTooLong = false;
        closeReason.clear();
        const auto& header = parser->get();
        request = {.isPost = header.method() == http::verb::post};
        if (const auto [first, end] = header.equal_range("Ext"); first != end) request.ext.emplace(first->value());
        if (parser->is_done()) return OnBody();  // It has no body.
        declared.reset();
        if (const auto length = parser->content_length()) declared = *length;
        if (declared) {
            if (auto refusal = service.Refusal(*declared, std::nullopt)) return Drop(std::move(*refusal));
        }
        ReadBody();
    }

    /// Takes what the buffer holds, then reads on.
    void ReadBody() {
        if (!hasSlot) return Drop(closeReason);
        while (buffer.size() > 0 && !parser->is_done()) {
            error_code error;
            buffer.consume(parser->put(buffer.data(), error));
            if (error == http::error::need_more) break;
            if (isTrailerTooLong) {
                return Drop(
                    fmt::format("Its header and trailer have more than {} fields", service.limits.headerFields));
            }
            if (error) return Fail(error);
        }
        // Of a body in chunks, which declares none.
        if (auto refusal = service.Refusal(parser->get().body().Size(), std::nullopt)) return Drop(std::move(*refusal));
        if (parser->is_done()) return OnBody();
        ReadSome();
    }

    void ReadSome() {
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
                                   self->Received(count);
                                   if (error && count == 0) return self->Fail(error);
                                   self->ReadBody();
                               });
    }

    void Fail(error_code error) { Drop(closeReason.empty() ? error.message() : closeReason); }

    /// The body is whole: it is refused, or asks for what it takes, and is handed on once that is granted.
    void OnBody() {
        pace.Pause(Clock::now());
        body = std::move(parser->get().body());
        phase = Phase::Waiting;
        std::optional<std::string> refusal;
        uint64_t wanted = 0;
        try {
            wanted = body.WithBytes([&](ByteSpan bytes) { return service.cost.of(bytes); });
            refusal = service.Refusal(body.Size(), wanted);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        if (refusal) return Drop(std::move(*refusal));
        service.Ask(shared_from_this(), wanted);
    }

    /// Hands on a request that gets no reply, with the reason, and holding nothing. The worker closes the file of its
    /// body, which can take a while: a crowd closed at once would keep every other connection waiting meanwhile.
    void Drop(std::string reason) {
        CloseSocket();
        pace.Pause(Clock::now());
        if (phase == Phase::Body) body = std::move(parser->get().body());
        request.bodyError = std::move(reason);
        service.Release(*this);
        Hand();
    }

    /// The body goes into memory on the worker, which the budget has made room for.
    void Hand() {
        phase = Phase::Handed;
        deadline = Clock::time_point::max();
        service.workers.Post([self = shared_from_this()]() mutable {
            asio::io_context& io = self->service.io;
            if (self->request.bodyError) {
                self->body = {};
            } else {
                try {
                    self->request.body = self->body.Take();
                } catch (const std::exception& error) {
                    self->request.bodyError = error.what();
                }
            }
            std::optional<std::string> reply = self->service.Answer(self->request);
            asio::post(io, [self = std::move(self), reply = std::move(reply)] { self->OnAnswer(reply); });
        });
    }

    void OnAnswer(const std::optional<std::string>& reply) {
        const bool isAnswered = reply && !request.bodyError && hasSlot;
        request = {};
        body = {};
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
        since = Clock::now();
        deadline = since + service.limits.timeout;
        http::async_write(socket, response, [self = shared_from_this()](error_code error, size_t) {
            if (!self->hasSlot) return;  // Closed, and counted, by the listener.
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
    std::optional<http::request_parser<SpooledBody>> parser;
    /// The header's lines, which the trailer's join; the trailer's are counted when the parser has found them all, and
    /// before it parses them.
    size_t fieldLines = 0;
    bool isTrailerTooLong = false;
    std::function<void(uint64_t, beast::string_view, error_code&)> onChunk = [this](uint64_t size, beast::string_view,
                                                                                    error_code& error) {
        if (size == 0 && fieldLines + CountTrailerFields() > service.limits.headerFields) {
            isTrailerTooLong = true;
            error = http::error::header_limit;
        }
    };
    /// Bytes of the request in hand so far, and the length of the body that its header declares.
    uint64_t requestBytes = 0;
    std::optional<uint64_t> declared;
    SpooledBytes body;
    HttpRequest request;
    bool hasContinued = false;
    std::string closeReason;
    http::response<http::string_body> response;
};

HttpListener::Service::Service(const std::string& ip, const std::string& port, Handler handler,
                               FailureHandler onFailure, HttpLimits limits, BodyCost cost)
    : limits(WithinOpenFileLimit(limits)),
      cost(std::move(cost)),
      acceptor(Bind(io, ip, port)),
      boundPort(acceptor.local_endpoint().port()),
      workers(limits.workers > 0 ? limits.workers : std::max(1u, std::thread::hardware_concurrency())),
      handler(std::move(handler)) {
    acceptor.non_blocking(true);  // For the clients queued behind one that is accepted.
    TakeInOnceBytesCome(acceptor, this->limits.firstBytes);
    // A client that went before it was taken in is reported, not waited past: the wait would hold the loop.
    acceptor.set_option(asio::socket_base::enable_connection_aborted(true));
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
    acceptor.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
        if (error) return AcceptLater();
        // Some at a time: one a turn of the loop would keep a client that knocks amid a crowd waiting a turn of every
        // busy connection for each one queued before it.
        std::optional<std::vector<Connection*>> slower;
        Connection* giving = nullptr;  // Chosen before the client is taken in, so that the slots never overflow.
        for (int taken = 0; taken < AcceptsAtOnce; ++taken) {
            if (giving && !MayGiveUpNow(*giving)) giving = nullptr;  // Kept from a client that had gone.
            if (slots >= limits.connections && !giving) {
                if (!slower) slower = Slower(Clock::now());
                if (giving = NextSlower(*slower); !giving) return AcceptLater();
            }
            tcp::socket socket(io);
            acceptor.accept(socket, error);
            if (IsClientGone(error)) continue;
            if (error == asio::error::would_block || error == asio::error::try_again) return Accept();  // None waits.
            if (error) return AcceptLater();  // Out of file descriptors, most likely: some connection will end.
            if (giving) {
                if (giving->phase == Connection::Phase::Header) ++shed;
                if (giving->phase == Connection::Phase::Replying) ++shedReplies;
                std::exchange(giving, nullptr)
                    ->Close("It gave its connection up to a new client, having sent least for its time");
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(*this, std::move(socket))->ReadHeader();
        }
        Accept();
    });
}

void HttpListener::Service::AcceptLater() {
    acceptPause.expires_after(std::chrono::milliseconds(10));
    acceptPause.async_wait([this](error_code) { Accept(); });
}

std::vector<HttpListener::Connection*> HttpListener::Service::Slower(Clock::time_point now) const {
    struct Ranked {
        double rate;
        Clock::duration silence;
        Connection* connection;
    };
    std::vector<Ranked> ranked;
    for (Connection* connection : open) {
        if (!connection->MayGiveUp()) continue;
        if (connection->phase == Connection::Phase::Replying) {
            // A reply that its client has not taken for half the window has stalled, as a request that sends nothing.
            // Replies are small: one that the system cannot take at once waits behind others the client has not read.
            const Clock::duration silence = now - connection->since;
            if (silence >= limits.window / 2) ranked.push_back({0, silence, connection});
            continue;
        }
        const Pace& pace = connection->pace;
        if (pace.Age(now) < Fresh) continue;
        const Clock::duration silence = pace.Silence(now);
        const bool isStalled = connection->HasBegun() && silence >= limits.window / 2;
        const double rate = isStalled ? 0 : pace.Rate(now);
        // One that keeps the pace may still send so slowly that its body cannot arrive by its deadline.
        const std::optional<uint64_t> remaining = connection->Remaining();
        const double secondsLeft = std::chrono::duration<double>(connection->deadline - now).count();
        if (rate < limits.minimumRate || (remaining && *remaining > rate * secondsLeft)) {
            ranked.push_back({rate, silence, connection});
        }
    }
    std::ranges::sort(ranked, [](const Ranked& one, const Ranked& other) {
        return one.rate > other.rate || (one.rate == other.rate && one.silence < other.silence);
    });
    std::vector<Connection*> slower(ranked.size());
    std::ranges::transform(ranked, slower.begin(), &Ranked::connection);
    return slower;
}

bool HttpListener::Service::MayGiveUpNow(Connection& connection) {
    return connection.MayGiveUp() && (connection.phase == Connection::Phase::Replying || !connection.HasUnread());
}

HttpListener::Connection* HttpListener::Service::NextSlower(std::vector<Connection*>& slower) {
    while (!slower.empty()) {
        Connection* next = slower.back();
        slower.pop_back();
        if (MayGiveUpNow(*next)) return next;
    }
    return nullptr;
}

void HttpListener::Service::Tick() {
    const auto now = Clock::now();
    std::vector<std::pair<std::shared_ptr<Connection>, std::string>> closing;
    for (Connection* connection : open) {
        using enum Connection::Phase;
        const Connection::Phase phase = connection->phase;
        if (!connection->hasSlot || phase == Handed || connection->isGranted) continue;  // Else handed on at once.
        std::string reason;
        if (now >= connection->deadline) {
            if (phase == Header && connection->HasBegun()) ++lateHeaders;
            if (phase == Replying) ++lateReplies;
            reason = phase == Waiting
                         ? fmt::format("It found no room within {} of its header", Seconds(limits.timeout))
                         : fmt::format("Its body did not arrive within {} of its header", Seconds(limits.timeout));
        } else if ((phase == Header || phase == Body) && connection->HasBegun() &&
                   connection->pace.Silence(now) >= limits.idle) {
            if (phase == Header) ++stoppedHeaders;
            reason = fmt::format("Its {} stopped: nothing came for {}", phase == Header ? "header" : "body",
                                 Seconds(limits.idle));
        } else {
            continue;
        }
        closing.emplace_back(connection->shared_from_this(), std::move(reason));
    }
    for (auto& [connection, reason] : closing) {
        if (!connection->isGranted) connection->Close(std::move(reason));  // Closing another may have granted it.
    }

    const auto log = [](size_t& count, std::string_view what) {
        if (count > 0) ConsoleLog::LogWarning(fmt::format("Closed {} {}", std::exchange(count, 0), what));
    };
    log(stoppedHeaders, fmt::format("connections whose headers stopped for {}", Seconds(limits.idle)));
    log(lateHeaders, fmt::format("connections whose headers did not arrive within {}", Seconds(limits.timeout)));
    log(lateReplies, fmt::format("connections that had not taken their reply within {}", Seconds(limits.timeout)));
    log(shed, "connections that had sent least for their time, to let new clients in");
    log(shedReplies, fmt::format("connections that had not taken their reply for {}, to let new clients in",
                                 Seconds(limits.window / 2)));

    tick.expires_after(std::clamp(limits.timeout / 8, std::chrono::milliseconds(1), std::chrono::milliseconds(250)));
    tick.async_wait([this](error_code error) {
        if (!error) Tick();
    });
}

void HttpListener::Service::Ask(const std::shared_ptr<Connection>& connection, uint64_t wanted) {
    const auto later = std::ranges::upper_bound(waiting, connection->since, {},
                                                [](const Waiter& waiter) { return waiter.connection->since; });
    waiting.insert(later, {connection, wanted, Clock::now()});
    AdmitWaiting();
}

void HttpListener::Service::StopWaiting(const Connection& connection) {
    std::erase_if(waiting, [&](const Waiter& waiter) { return waiter.connection.get() == &connection; });
    AdmitWaiting();
}

void HttpListener::Service::Release(Connection& connection) {
    total -= std::exchange(connection.held, 0);
    connection.isGranted = false;
    AdmitWaiting();
}

std::optional<std::string> HttpListener::Service::Refusal(uint64_t size, std::optional<uint64_t> cost) const {
    if (size > limits.bodyBytes) return error_code(http::error::body_limit).message();
    if (cost && *cost > limits.memoryBytes) {
        const auto mib = [](uint64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; };
        return fmt::format("The body would take {} MiB of memory, more than the {} MiB of all requests", mib(*cost),
                           limits.memoryBytes >> 20);
    }
    return std::nullopt;
}

void HttpListener::Service::AdmitWaiting() {
    const auto now = Clock::now();
    std::optional<uint64_t> kept;
    for (auto next = waiting.begin(); next != waiting.end();) {
        if (total + kept.value_or(0) + next->wanted > limits.memoryBytes) {
            if (!kept && now - next->from >= limits.patience) kept = next->wanted;
            ++next;
            continue;
        }
        total += next->connection->held = next->wanted;
        next->connection->isGranted = true;
        asio::post(io, [connection = std::move(next->connection)] { connection->OnRoom(); });
        next = waiting.erase(next);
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
