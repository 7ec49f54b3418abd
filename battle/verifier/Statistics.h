#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace zorva::battle {

struct ServerSettings;

/// The two counters and the summary lines, which wait in memory for a tick. Owned by the server. Any thread may count
/// and queue; one thread at a time may write.
class Statistics {
public:
    /// Carries on from the statistics file, which it creates if need be; from 0 if that cannot be read.
    explicit Statistics(const ServerSettings& server);

    void Queue(std::string summaryLine);
    /// Writes the counters and at most `lineLimit` of the oldest lines. Failures are logged, and the lines stay queued.
    void Write(int64_t lineLimit);

    /// POST requests received, and battles booked as failed.
    std::atomic<int64_t> reportNum = 0;
    std::atomic<int64_t> failReprotNum = 0;

private:
    void LoadCounters();
    void WriteLines(int64_t lineLimit);

    const ServerSettings& server;
    const std::string reportFilePath;
    std::mutex queueMutex;
    std::deque<std::string> battleLogs;
};

}  // namespace zorva::battle
