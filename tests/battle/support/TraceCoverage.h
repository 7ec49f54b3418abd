#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/core/trace/LockStepLog.h"

namespace zorva::battle::testing {

/// A debug log that notes which trace points were written.
class TraceCoverage : public PCMode {
public:
    void LogTrack(uint16_t hashId, std::span<const int64_t>) override { traced[hashId] = true; }

    /// The names in one section of the trace id table that were not written, but for those containing an excuse.
    std::set<std::string> Unseen(const std::string& section, const std::vector<std::string>& excuses) const;

private:
    std::vector<bool> traced = std::vector<bool>(UINT16_MAX + 1);
};

}  // namespace zorva::battle::testing
