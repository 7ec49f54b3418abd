#pragma once

#include <cstdint>
#include <vector>

#include "fixmath/FixVector2.h"

// The objects that the allocation self-test makes by the thousand. No battle uses them.
namespace zorva::battle {

class VOBaseObj {
public:
    FixVector2 V2() const { return v2; }

private:
    FixVector2 v2{1, 2};
};

class VOObj : public VOBaseObj {
public:
    void JitTest(const std::vector<Fix64>&, const std::vector<int32_t>&, std::vector<int32_t>&) const {}
};

class VoTest {
public:
    /// Fills a pooled table like a unit's first view command, and never returns it. Needs a battle's scope.
    explicit VoTest(const VOObj& obj);

    void JitTest(const std::vector<Fix64>&, const std::vector<int32_t>&, std::vector<int32_t>&) const {}
};

}  // namespace zorva::battle
