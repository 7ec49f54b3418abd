#pragma once

#include <optional>
#include <vector>

#include "battle/core/trace/CircularQueue.h"
#include "battle/core/trace/LockStepLog.h"

namespace zorva::battle {

/// The trace points of one logic frame: their ids, and all their arguments one after another.
struct LogTrackFrame {
    int32_t m_frameIndex = 0;
    std::vector<uint16_t> m_items;
    std::vector<int64_t> m_args;
};

/// Keeps the trace points of the last frames in memory. One that comes outside a frame only enters the checksum.
class PVPMode final : public PCMode {
public:
    static constexpr size_t MAX_FRAME = 50;

    void BeginTrack() override;
    void EndTrack() override;
    void EnterTrackFrame(int32_t frameIndex) override;
    void SaveTrack() override;
    void LogTrack(uint16_t hashId, std::span<const int64_t> args) override;

    const CircularQueue<LogTrackFrame>& Frames() const { return m_logTrackLoopQueue; }

private:
    CircularQueue<LogTrackFrame> m_logTrackLoopQueue{MAX_FRAME};
    std::optional<LogTrackFrame> m_currFrame;
};

}  // namespace zorva::battle
