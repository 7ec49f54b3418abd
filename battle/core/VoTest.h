#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fixmath/FixVector2.h"

// The objects that the allocation self-test makes by the thousand. No battle uses them.
namespace zorva::battle {

class BaseBuff;
class BaseEntity;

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

/// The work item of the allocation self-test.
class VoTest {
public:
    /// Fills a pooled table like a unit's first view command, and never returns it. Needs a battle's scope.
    explicit VoTest(const VOObj& obj);

    void JitTest(const std::vector<Fix64>&, const std::vector<int32_t>&, std::vector<int32_t>&) const {}

    // A unit's view as the test object has it: none. Each throws.
    void AddBuff(BaseBuff* baseBuff);
    void ChangeAnimation(std::string_view animationName, int32_t changeCount);
    void Dead();
    void FloatHp(Fix64 hp);
    void Hit(std::string_view hitEffecturl, int32_t hitPos, int32_t audioId);
    void Init(BaseEntity* entity);
    void OnDispose();
    void RemoveBuff(BaseBuff* baseBuff);
    void UpdateBuff(BaseBuff* baseBuff);
    void UpdateInjureLevel(int32_t injureLevel, Fix64 time);
};

}  // namespace zorva::battle
