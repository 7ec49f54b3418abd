#pragma once

#include <vector>

#include "battle/units/base/BaseObject.h"

namespace zorva::battle {

class TDSkillHarmVo;

/// One repetition of a cast. Pooled; owned by its skill, and owner of its harm records.
class TDSkillEffectVo final : public BaseObject {
public:
    static TDSkillEffectVo* Take();

    void OnPoolReset() override;

    bool fireFail = false;
    std::vector<TDSkillHarmVo*> harms;
};

}  // namespace zorva::battle
