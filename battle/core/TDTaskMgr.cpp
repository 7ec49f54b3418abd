/*
 * Queues view commands, hands them out as a list and recycles the handed-out tables on clearing.
 * Commands added between pull and clear stay queued.
 */
#include "battle/core/TDTaskMgr.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"

namespace zorva::battle {

void TDTaskMgr::AddTask(TablePtr command) {
    if (TakesCommands()) m_queue.push_back(std::move(command));
}

ListPtr TDTaskMgr::GetLuaQueue() {
    // Runs before the count is taken, so that a new status row belongs to this pull.
    AddStatusRow();
    pulledCount = m_queue.size();
    return std::make_shared<List>(m_queue.begin(), m_queue.end());
}

void TDTaskMgr::AddStatusRow() {
    constexpr int64_t pullsPerRow = 4;
    if (!tDBattleData || (!isStart && tDBattleData->embattledWaitPattern == 0)) return;
    // With `count` starting at 0, pulls 1, 5 and 9 add a row.
    if (count++ % pullsPerRow == 0) TaskCommandManager::WinUpdate(*tDBattleData);
}

void TDTaskMgr::Clear() {
    // Leaves null pointers at the front, which the erase then removes.
    for (size_t i = 0; i < pulledCount; ++i) TDPoolManager::Instance().ToHashTablePool(std::move(m_queue[i]));
    m_queue.erase(m_queue.begin(), m_queue.begin() + std::exchange(pulledCount, 0));
}

void TDTaskMgr::Dispose() {
    tDBattleData = nullptr;
    isStart = false;
    m_queue.clear();
    pulledCount = 0;
}

}  // namespace zorva::battle
