#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Text.h"

namespace zorva::battle {

/// What the verifier needs of a request.
struct HttpRequest {
    bool isPost = false;
    /// The first "Ext" header, whole.
    std::optional<std::string> ext;
    ByteArray body;
    /// Why the body could not be read. Such a request gets no reply, whatever its handler says.
    std::optional<std::string> bodyError;
};

/// What one request and one client may take: sizes, time, pace and how many at once.
struct HttpLimits {
    /// The most that a header may have, which is also the most that one read brings.
    uint32_t headerBytes = 64 * 1024;
    /// Fields of a header and of a chunked body's trailer together, as web servers bound them: each parsed field takes
    /// some 80 bytes beside its text, so that a header of empty fields would take many times its size.
    uint32_t headerFields = 100;
    uint64_t bodyBytes = 16 * 1024 * 1024;
    /// For a request's header to arrive; from then, for its body to be read and handed to a worker, whether it waits
    /// for room or for bytes; and for sending its reply.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A request that has begun and then sends nothing for this long is closed: a pause shorter than that is no stall.
    std::chrono::milliseconds idle = std::chrono::seconds(10);
    /// A new connection waits in the system until its first bytes have come, or for this long at most; 0 takes it in at
    /// once. The system rounds the wait up to its own steps, of 1, 3, 7, 15 or 31 s and so on. Taken in before them, a
    /// client whose first bytes were lost and that sends them again would seem to send less than any other, and be the
    /// first to give its slot up.
    std::chrono::milliseconds firstBytes = std::chrono::seconds(15);
    /// When every slot is taken, a new client takes that of the connection that sent least over the last `window`, if
    /// that is less than `minimumRate` bytes a second or than the rest of its body needs to arrive by its deadline: a
    /// connection that keeps the pace that its request needs keeps its slot. A request that has sent nothing for half
    /// the window has stalled, and counts as having sent nothing; a connection between two requests counts what it sent
    /// before.
    std::chrono::milliseconds window = std::chrono::seconds(5);
    uint32_t minimumRate = 1024;
    /// The memory that the requests in hand may take together, by what their `BodyCost` says. A body takes it once it
    /// has been read: until then, beyond its first 64 KiB, it is in a file. A body that could never fit is refused
    /// as one over `bodyBytes` is.
    uint64_t memoryBytes = uint64_t{1024} << 20;
    /// Bodies wait for room in the order of their headers, and one that fits passes those that do not; but once one has
    /// waited this long, those behind it pass it only where they leave it its room, so that it does not starve.
    std::chrono::milliseconds patience = std::chrono::seconds(1);
    /// Open connections, each of which may hold a header and a read of a body. When all are taken, a new client takes a
    /// slow one's slot as `window` says, or waits in the system's queue to be accepted.
    size_t connections = 1024;
    /// 0 for one per processor.
    unsigned workers = 0;
};

/// What a request takes in memory from the moment its body has been read until it has been answered, its body included.
struct BodyCost {
    std::function<uint64_t(ByteSpan body)> of = [](ByteSpan body) { return body.size(); };
};

/// Serves HTTP/1.1 from construction to destruction. One thread does all reading and writing, so a slow client holds
/// no worker; only a request that has been read goes to one. Owned by the server.
class HttpListener {
public:
    /// Runs on a worker. Gives the reply's body, or none to close the connection without a reply.
    using Handler = std::function<std::optional<std::string>(const HttpRequest&)>;
    /// Runs on the listener's thread, which then ends.
    using FailureHandler = std::function<void(const std::exception&)>;

    /// Binds exactly `ip`, or throws. Port "0" takes a free one.
    HttpListener(const std::string& ip, const std::string& port, Handler handler, FailureHandler onFailure,
                 HttpLimits limits = {}, BodyCost cost = {});
    /// Answers the requests that workers have begun, and drops the others.
    ~HttpListener();

    uint16_t Port() const;

private:
    class Connection;
    class Service;

    std::unique_ptr<Service> service;
};

}  // namespace zorva::battle
