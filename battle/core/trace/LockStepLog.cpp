/*
 * Sums trace points into the running checksum and makes the log object for a given mode.
 */
#include "battle/core/trace/LockStepLog.h"

#include "base/Numbers.h"
#include "battle/core/trace/CheckMode.h"
#include "battle/core/trace/PVPMode.h"

namespace zorva::battle {

void PCMode::LogTrack(uint16_t hashId, std::span<const int64_t> args) {
    // Overflow wraps instead of being undefined. A plain sum ignores order: id 7 with arguments 2
    // and 3 adds 12, and so does id 7 with 3 and 2.
    m_checksum = WrappingAdd(m_checksum, hashId);
    for (const int64_t arg : args) m_checksum = WrappingAdd(m_checksum, arg);
}

std::unique_ptr<ILockStepLog> LogModeFactory::GetLog(LogMode ltype, const BattleHost& host) {
    switch (ltype) {
        case LogMode::PC: return std::make_unique<PCMode>();
        case LogMode::PVP: return std::make_unique<PVPMode>();
        case LogMode::CHECK: return std::make_unique<CheckMode>(host);
        case LogMode::SERVER_CHECK: return std::make_unique<ServerCheckMode>(host);
    }
    return nullptr;
}

}  // namespace zorva::battle
