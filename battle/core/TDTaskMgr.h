#pragma once

#include <cstdint>

#include "base/Value.h"

namespace zorva::battle {

class TDBattleData;

/// The queue of view commands between the battle logic and the scripts, which pull it once per drawn frame and then
/// clear it. One per battle state.
class TDTaskMgr {
public:
    /// Whether a command is worth building.
    bool TakesCommands() const { return tDBattleData && !discardsCommands; }
    void AddTask(TablePtr command);
    /// Adds a table to those that the view has been handed, ahead of the queued ones.
    void AddOutQueue(TablePtr command) { m_queue.insert(m_queue.begin() + pulledCount++, std::move(command)); }
    /// Every command since the last `Clear`, oldest first. Every fourth pull of a running battle adds a status row.
    ListPtr GetLuaQueue();
    /// Returns the pulled tables to their pool.
    void Clear();
    void Dispose();

    /// Null while no battle is bound; commands are dropped then.
    TDBattleData* tDBattleData = nullptr;
    bool isStart = false;
    /// For a battle that nobody watches. It has no effect on the battle.
    bool discardsCommands = false;

private:
    void AddStatusRow();

    std::vector<TablePtr> m_queue;
    /// How many commands at the front of the queue the view has been handed.
    size_t pulledCount = 0;
    int64_t count = 0;
};

}  // namespace zorva::battle
