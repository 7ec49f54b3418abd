#pragma once

#include <functional>
#include <optional>
#include <thread>

#include "battle/verifier/HttpListener.h"
#include "battle/verifier/ServerHost.h"
#include "battle/verifier/Statistics.h"

namespace zorva::battle {

struct Verdict;

/// The verification service: it answers the listener's requests and writes the statistics on a timer. Owned by the
/// program's entry.
class ServerProgressManager {
public:
    /// Loads the counters.
    explicit ServerProgressManager(ServerHost& host);
    ~ServerProgressManager() { Stop(); }

    /// Starts to serve and to tick, and prints the address; throws if it cannot be bound. `onFailure` runs on the
    /// listener's thread if that ends before `Stop`. Requests are admitted by what their reports cost in memory.
    void StarHttpListenerAsync(std::function<void()> onFailure, HttpLimits limits = {});
    uint16_t Port() const { return listener.value().Port(); }
    /// Finishes the running verifications, then writes the counters and every queued summary line.
    void Stop();

    /// The reply's body, or none for a request that gets no answer. Any thread may call it.
    std::optional<std::string> HandleRequest(const HttpRequest& request);

    Statistics statistics;

private:
    /// How far a request has come, for the log line of its failure.
    struct Progress {
        int step = 0;
        int64_t playerId = 0;
    };

    Verdict Verify(const HttpRequest& http, Progress& progress);
    void CreateReportFileTimer();

    ServerHost& host;
    std::jthread timer;
    std::optional<HttpListener> listener;
};

}  // namespace zorva::battle
