/*
 * Builds 10,000 VoTest objects, each taking a pooled table for good, then logs one line.
 */
#include "battle/core/debug/TestRuntimeStack.h"

#include "battle/core/TDBattleLog.h"

namespace zorva::battle {

void TestRuntimeStack::Run() {
    constexpr int objectCount = 10'000;
    for (int i = 0; i < objectCount; ++i) list.emplace_back(VOObj());
    TDBattleLog::Log("TestRuntimeStackError!");
}

}  // namespace zorva::battle
