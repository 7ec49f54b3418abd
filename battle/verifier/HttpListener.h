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
    /// Also the most that one read of a body brings, and so the step in which the room of a body being read grows.
    uint32_t headerBytes = 64 * 1024;
    /// Fields of a header and of a chunked body's trailer together, as web servers bound them: each parsed field takes
    /// some 80 bytes beside its text, so that a header of empty fields would take many times its size.
    uint32_t headerFields = 100;
    uint64_t bodyBytes = 16 * 1024 * 1024;
    /// For a request's header to arrive; from then, for its body to be read and handed to a worker, whether it waits
    /// for room or for bytes; and for sending its reply.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// From a header's first byte, or from the start of its body, a request that has sent less than `minimumRate` bytes
    /// for each second since is closed.
    std::chrono::milliseconds grace = std::chrono::seconds(5);
    uint32_t minimumRate = 1024;
    /// The memory that the requests in hand may take together, by what their `BodyCost` says: a body being read holds
    /// what reading its bytes so far may take, and one that has been read what it really takes. A body that could
    /// never fit is refused as one over `bodyBytes` is.
    uint64_t memoryBytes = uint64_t{1024} << 20;
    /// Open connections, each of which may hold a header. When all are taken, a new client takes the slot of the one
    /// that has sent least for its time, or waits in the system's queue to be accepted.
    size_t connections = 1024;
    /// 0 for one per processor.
    unsigned workers = 0;
};

/// What a request takes in memory from the moment its body is read until it has been answered, its body included.
struct BodyCost {
    /// What reading a body holds once this many of its bytes may have arrived, until its real cost is known: what an
    /// honest body of that length then takes beside `each`, so that most go on at once.
    std::function<uint64_t(uint64_t length)> reading = [](uint64_t length) { return length; };
    /// What every request takes beyond what reading its body held. The listener keeps room for that much, so that some
    /// body that has been read can always go on.
    uint64_t each = 0;
    /// What this body takes, `each` included. When that is more than reading held, the body waits for the rest; but
    /// one that takes more than `reading` and `each` of its size, and would not fit beside the other bodies held, is
    /// refused.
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
