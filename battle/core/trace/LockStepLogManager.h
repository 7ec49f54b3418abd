#pragma once

#include "battle/core/Trace.h"

namespace zorva::battle {

class BaseEntity;

/// Marks a place in the trace while a battle is being debugged. Battle code must not call it: the marks are summed into
/// the checksum.
class LockStepLogManager {
public:
    void Log(const BaseEntity*) { Trace(TraceId::LockStepLogManager_Log); }
    void Dispose() { Trace(TraceId::LockStepLogManager_Dispose); }
};

}  // namespace zorva::battle
