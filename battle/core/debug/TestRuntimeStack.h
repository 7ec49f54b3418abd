#pragma once

#include <vector>

#include "battle/core/VoTest.h"

namespace zorva::battle {

/// The allocation self-test. Needs a battle's scope.
class TestRuntimeStack {
public:
    /// Adds 10,000 objects to the list.
    void Run();

    std::vector<VoTest> list;
};

}  // namespace zorva::battle
