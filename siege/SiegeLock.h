#pragma once

#include <mutex>

namespace zorva {

/// Holds the one lock over all troops, all soldiers and SiegeBattleData; it is re-entrant. The hooks, the update
/// thread and the type registry take it by themselves. Other native code takes it before it commands one of them.
class [[nodiscard]] SiegeLock {
public:
    static std::recursive_timed_mutex& Mutex() { return mutex; }

    /// For the destructor of an object that the update thread reaches by handle. The handles are null by then, but the
    /// item that is running may have read one just before.
    static void WaitForRunningItem() { const SiegeLock lock; }

private:
    static inline std::recursive_timed_mutex mutex;

    std::lock_guard<std::recursive_timed_mutex> guard{mutex};
};

}  // namespace zorva
