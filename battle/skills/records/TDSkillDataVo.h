#pragma once

#include <vector>

#include "battle/core/PoolObject.h"

namespace zorva::battle {

class TDSkillEffectVo;

/// The result of one cast. Pooled; its skill returns it together with the effect records it lists.
class TDSkillDataVo final : public PoolObject {
public:
    static TDSkillDataVo* Take();

    void OnPoolReset() override;

    std::vector<TDSkillEffectVo*> harmVos;  ///< One per repetition.
    bool fireFail = false;
};

}  // namespace zorva::battle
