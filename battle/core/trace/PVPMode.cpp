#include "battle/core/trace/PVPMode.h"

namespace zorva::battle {

void PVPMode::BeginTrack() {
    PCMode::BeginTrack();
    EndTrack();
}

void PVPMode::EndTrack() {
    m_logTrackLoopQueue.Clear();
    m_currFrame.reset();
}

void PVPMode::EnterTrackFrame(int32_t frameIndex) {
    if (m_logTrackLoopQueue.IsFull()) m_logTrackLoopQueue.Dequeue();
    m_currFrame = std::move(m_logTrackLoopQueue.GetNextItem());  // For the memory of its lists.
    m_currFrame->m_frameIndex = frameIndex;
    m_currFrame->m_items.clear();
    m_currFrame->m_args.clear();
}

void PVPMode::SaveTrack() {
    if (m_currFrame) m_logTrackLoopQueue.Enqueue(std::move(*m_currFrame));
    m_currFrame.reset();
}

void PVPMode::LogTrack(uint16_t hashId, std::span<const int64_t> args) {
    PCMode::LogTrack(hashId, args);
    if (!m_currFrame) return;
    m_currFrame->m_items.push_back(hashId);
    m_currFrame->m_args.insert(m_currFrame->m_args.end(), args.begin(), args.end());
}

}  // namespace zorva::battle
